# The game for the browser, written to build/web/dist: index.html, the game's script and module
# in two builds, and the packed resources. The page runs the build with WebAssembly SIMD where
# the browser has it (the rasterizer's SSE2 loops, which emscripten turns into SIMD, draw a
# 720 x 1280 frame in well under half the time) and the portable build elsewhere; both share the
# one resources file.

set(QUADRILLE_WEB_DIST ${CMAKE_BINARY_DIR}/dist)
set(QUADRILLE_WEB_SOURCE ${CMAKE_SOURCE_DIR}/src/platform/web)

# The application's shared part: everything but the entries, loops and platforms.
file(GLOB_RECURSE QUADRILLE_APP_SOURCES CONFIGURE_DEPENDS src/app/*.cpp)
list(FILTER QUADRILLE_APP_SOURCES EXCLUDE REGEX ".*/(main|Desktop[A-Za-z]*|Web[A-Za-z]*)\\.cpp$")
quadrille_library(quadrille_app ${QUADRILLE_APP_SOURCES})
target_link_libraries(quadrille_app PUBLIC quadrille_scene quadrille_os CLI11::CLI11)

file(GLOB QUADRILLE_SOFT_SOURCES CONFIGURE_DEPENDS src/platform/soft/*.cpp)
file(GLOB QUADRILLE_WEB_SOURCES CONFIGURE_DEPENDS ${QUADRILLE_WEB_SOURCE}/*.cpp)
list(FILTER QUADRILLE_WEB_SOURCES EXCLUDE REGEX ".*/PngFiles\\.cpp$")
file(GLOB QUADRILLE_WEB_JS_LIBRARIES CONFIGURE_DEPENDS ${QUADRILLE_WEB_SOURCE}/*.js)
set(QUADRILLE_WEB_ENTRY src/app/WebMain.cpp src/app/WebLoop.cpp src/app/WebPlatform.cpp)

# The module's memory: what the game needs at a phone's screen size from the start, so the
# first frames do not stop to grow it (30 MiB: at 720 x 1280 the game's heap reaches about
# 29 MiB, its stack, the decoded sounds, the background's copy at the screen's size and the
# board's filtered pictures included), and growing beyond on a larger screen.
set(QUADRILLE_WEB_INITIAL_MEMORY 31457280)
# The stack: emscripten's default is 5 MiB; the game, its browser tests run with stack checks,
# keeps within 1 MiB, so 2 MiB leaves it room twice over and 3 MiB for the heap.
set(QUADRILLE_WEB_STACK 2097152)

set(QUADRILLE_WEB_LINK_OPTIONS
  -sENVIRONMENT=web
  -sALLOW_MEMORY_GROWTH=1
  -sINITIAL_MEMORY=${QUADRILLE_WEB_INITIAL_MEMORY}
  -sTOTAL_STACK=${QUADRILLE_WEB_STACK}
  # The resources are packed apart from the module (one file for both builds), so the file
  # system and the calls the packer's loader makes are kept.
  -sFORCE_FILESYSTEM=1
  "-sEXPORTED_FUNCTIONS=['_main','_quadrille_dump_state','_quadrille_heap_top']"
  "-sEXPORTED_RUNTIME_METHODS=['ccall','addRunDependency','removeRunDependency','FS_createPath','FS_createDataFile','FS_createPreloadedFile']")
foreach(library IN LISTS QUADRILLE_WEB_JS_LIBRARIES)
  list(APPEND QUADRILLE_WEB_LINK_OPTIONS "SHELL:--js-library ${library}")
endforeach()

# The font reader's, the sound decoder's and the PNG reader's implementations and their macros
# stay out of the files compiled beside them.
set_source_files_properties(src/platform/soft/StbTextRasterizer.cpp
                            src/platform/soft/OggStbVorbis.cpp
                            ${QUADRILLE_WEB_SOURCE}/PngFiles.cpp
                            PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)

# quadrille_web_game(name flags...): the rasterizer, the browser backend and the entry compiled
# with flags, and the module written as dist/<name>.js and dist/<name>.wasm. The rest of the
# game is shared by both builds: only the rasterizer's inner loops differ.
function(quadrille_web_game name)
  set(flags ${ARGN})
  string(MAKE_C_IDENTIFIER ${name} id)
  add_library(quadrille_soft_${id} STATIC ${QUADRILLE_SOFT_SOURCES} ${QUADRILLE_WEB_SOURCE}/PngFiles.cpp)
  target_link_libraries(quadrille_soft_${id} PUBLIC quadrille_engine quadrille::stb)
  add_library(quadrille_web_${id} STATIC ${QUADRILLE_WEB_SOURCES})
  target_link_libraries(quadrille_web_${id} PUBLIC quadrille_soft_${id} quadrille_engine)
  add_executable(${id} ${QUADRILLE_WEB_ENTRY})
  target_link_libraries(${id} PRIVATE quadrille_app quadrille_web_${id})
  foreach(target quadrille_soft_${id} quadrille_web_${id} ${id})
    target_compile_options(${target} PRIVATE ${flags})
  endforeach()
  # The page is built at -O2 (the web preset), not for size: at -Os a vector's zero fill and the
  # JSON reader's loops are left as calls per element, and start-up, which runs before the
  # browser has optimised anything, took a fifth longer for 80 KiB less to download. The
  # rasterizer and its pictures, most of a frame's time, at -O3.
  target_compile_options(quadrille_soft_${id} PRIVATE -O3)
  target_link_options(${id} PRIVATE ${flags} ${QUADRILLE_WEB_LINK_OPTIONS})
  set_target_properties(${id} PROPERTIES OUTPUT_NAME ${name} SUFFIX .js
                        RUNTIME_OUTPUT_DIRECTORY ${QUADRILLE_WEB_DIST}
                        LINK_DEPENDS "${QUADRILLE_WEB_JS_LIBRARIES}")
endfunction()

quadrille_web_game(quadrille -msimd128 -msse2)
quadrille_web_game(quadrille-nosimd)

# The page: index.html with its loader script inline.
set(QUADRILLE_WEB_PAGE_SOURCE ${QUADRILLE_WEB_SOURCE}/page/index.html)
set(QUADRILLE_WEB_PAGE_SCRIPT ${QUADRILLE_WEB_SOURCE}/page/quadrille-page.js)
add_custom_command(OUTPUT ${QUADRILLE_WEB_DIST}/index.html
  COMMAND ${CMAKE_COMMAND} -E make_directory ${QUADRILLE_WEB_DIST}
  COMMAND ${CMAKE_COMMAND} -DPAGE=${QUADRILLE_WEB_PAGE_SOURCE} -DSCRIPT=${QUADRILLE_WEB_PAGE_SCRIPT}
          -DOUTPUT=${QUADRILLE_WEB_DIST}/index.html -P ${CMAKE_SOURCE_DIR}/cmake/InlinePageScript.cmake
  DEPENDS ${QUADRILLE_WEB_PAGE_SOURCE} ${QUADRILLE_WEB_PAGE_SCRIPT}
          ${CMAKE_SOURCE_DIR}/cmake/InlinePageScript.cmake
  COMMENT "Writing the web page")
add_custom_target(quadrille_web_page ALL DEPENDS ${QUADRILLE_WEB_DIST}/index.html)
