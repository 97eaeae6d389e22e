# The resources folder of the web build (the shipped texts, and the sprites and sounds copied
# from a native build) packed into dist/quadrille.data by emscripten's file packager, with the
# loader dist/quadrille-data.js that puts it under /resources before the game starts. Both
# builds of the game use the one file.
set(QUADRILLE_WEB_DATA ${QUADRILLE_WEB_DIST}/quadrille.data)
set(QUADRILLE_WEB_DATA_LOADER ${QUADRILLE_WEB_DIST}/quadrille-data.js)
file(GLOB_RECURSE QUADRILLE_PACKED_RESOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/resources/*)
add_custom_command(OUTPUT ${QUADRILLE_WEB_DATA} ${QUADRILLE_WEB_DATA_LOADER}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${QUADRILLE_WEB_DIST}
  COMMAND ${CMAKE_COMMAND} -E chdir ${QUADRILLE_WEB_DIST}
          ${EMSCRIPTEN_ROOT_PATH}/tools/file_packager quadrille.data
          --preload ${QUADRILLE_RESOURCES_DIR}@/resources --exclude '*.md'
          --js-output=quadrille-data.js
  DEPENDS ${CMAKE_BINARY_DIR}/resources.copied.stamp
          ${QUADRILLE_RESOURCES_DIR}/Sprites/manifest.json
          ${QUADRILLE_RESOURCES_DIR}/Sounds/manifest.json
          ${QUADRILLE_RESOURCES_DIR}/DataFile/Normal.index.json
          ${QUADRILLE_RESOURCES_DIR}/DataFile/Daily.index.json ${QUADRILLE_PACKED_RESOURCES}
  COMMENT "Packing the resources for the page")
add_custom_target(quadrille_web_data ALL
  DEPENDS ${QUADRILLE_WEB_DATA} ${QUADRILLE_WEB_DATA_LOADER})
add_dependencies(quadrille_web_data quadrille_resources)
