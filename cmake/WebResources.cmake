# The resources folder of the web build (the shipped texts, and the sprites and sounds copied
# from a native build) packed by emscripten's file packager in two parts, each with the loader
# that puts it under /resources:
#   dist/quadrille.data, dist/quadrille-data.js: what the game's start and its first frame read
#     (the pictures, the fonts, the texts, the scene data, the lists of sounds and the level
#     indexes); the game's main waits for it.
#   dist/quadrille-rest.data, dist/quadrille-rest-data.js: the level files and the sounds, which
#     the page fetches while the game sets itself up and draws its first frame; the game's
#     second frame waits for them (src/app/WebLoop.cpp).
# Both builds of the game use the same files.
set(QUADRILLE_WEB_DATA ${QUADRILLE_WEB_DIST}/quadrille.data)
set(QUADRILLE_WEB_DATA_LOADER ${QUADRILLE_WEB_DIST}/quadrille-data.js)
set(QUADRILLE_WEB_REST ${QUADRILLE_WEB_DIST}/quadrille-rest.data)
set(QUADRILLE_WEB_REST_LOADER ${QUADRILLE_WEB_DIST}/quadrille-rest-data.js)
set(QUADRILLE_WEB_PACKER ${EMSCRIPTEN_ROOT_PATH}/tools/file_packager)
# The file packager matches these against each file's whole path.
set(QUADRILLE_WEB_LATER_FILES '*/DataFile/Normal/*' '*/DataFile/Daily/*' '*.ogg')
file(GLOB_RECURSE QUADRILLE_PACKED_RESOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/resources/*)
set(QUADRILLE_WEB_RESOURCE_INPUTS ${CMAKE_BINARY_DIR}/resources.copied.stamp
    ${QUADRILLE_RESOURCES_DIR}/Sprites/manifest.json
    ${QUADRILLE_RESOURCES_DIR}/Sounds/manifest.json
    ${QUADRILLE_RESOURCES_DIR}/DataFile/Normal.index.json
    ${QUADRILLE_RESOURCES_DIR}/DataFile/Daily.index.json ${QUADRILLE_PACKED_RESOURCES})
set(QUADRILLE_WEB_EXCLUDES)
foreach(pattern '*.md' ${QUADRILLE_WEB_LATER_FILES})
  list(APPEND QUADRILLE_WEB_EXCLUDES --exclude ${pattern})
endforeach()
add_custom_command(OUTPUT ${QUADRILLE_WEB_DATA} ${QUADRILLE_WEB_DATA_LOADER}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${QUADRILLE_WEB_DIST}
  COMMAND ${CMAKE_COMMAND} -E chdir ${QUADRILLE_WEB_DIST}
          ${QUADRILLE_WEB_PACKER} quadrille.data
          --preload ${QUADRILLE_RESOURCES_DIR}@/resources ${QUADRILLE_WEB_EXCLUDES}
          --js-output=quadrille-data.js
  DEPENDS ${QUADRILLE_WEB_RESOURCE_INPUTS}
  COMMENT "Packing the resources the page starts with")
add_custom_command(OUTPUT ${QUADRILLE_WEB_REST} ${QUADRILLE_WEB_REST_LOADER}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${QUADRILLE_WEB_DIST}
  COMMAND ${CMAKE_COMMAND} -E chdir ${QUADRILLE_WEB_DIST}
          ${QUADRILLE_WEB_PACKER} quadrille-rest.data
          --preload ${QUADRILLE_RESOURCES_DIR}/DataFile/Normal@/resources/DataFile/Normal
                    ${QUADRILLE_RESOURCES_DIR}/DataFile/Daily@/resources/DataFile/Daily
                    ${QUADRILLE_RESOURCES_DIR}/Sounds@/resources/Sounds
          --exclude '*.md' --exclude '*/Sounds/manifest.json'
          --js-output=quadrille-rest-data.js
  DEPENDS ${QUADRILLE_WEB_RESOURCE_INPUTS}
  COMMENT "Packing the resources the page fetches after")
add_custom_target(quadrille_web_data ALL
  DEPENDS ${QUADRILLE_WEB_DATA} ${QUADRILLE_WEB_DATA_LOADER}
          ${QUADRILLE_WEB_REST} ${QUADRILLE_WEB_REST_LOADER})
add_dependencies(quadrille_web_data quadrille_resources)
