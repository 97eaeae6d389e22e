# What the browser build (the web preset, on Debian's emscripten 3.1.6) needs before the game's
# libraries are declared: the header-only libraries and the compiler settings.

# emscripten compiles against its own C and C++ libraries, so /usr/include cannot go on the
# include path (the host's C headers would come before emscripten's). The header-only libraries
# the game uses are reached through a folder of links to their own folders alone.
set(QUADRILLE_HOST_HEADERS ${CMAKE_BINARY_DIR}/host-headers)
file(MAKE_DIRECTORY ${QUADRILLE_HOST_HEADERS})
foreach(folder nlohmann CLI stb)
  if(NOT IS_DIRECTORY /usr/include/${folder})
    message(FATAL_ERROR "The web build needs the headers in /usr/include/${folder}; "
                        "scripts/install-deps.sh installs them")
  endif()
  file(CREATE_LINK /usr/include/${folder} ${QUADRILLE_HOST_HEADERS}/${folder} SYMBOLIC)
endforeach()
foreach(library nlohmann_json::nlohmann_json CLI11::CLI11)
  add_library(${library} INTERFACE IMPORTED)
  set_target_properties(${library} PROPERTIES INTERFACE_INCLUDE_DIRECTORIES
                                              ${QUADRILLE_HOST_HEADERS})
endforeach()
# stb's headers are included by their own names (<stb_truetype.h>), as on the desktop.
add_library(quadrille::stb INTERFACE IMPORTED)
set_target_properties(quadrille::stb PROPERTIES INTERFACE_INCLUDE_DIRECTORIES
                                                ${QUADRILLE_HOST_HEADERS}/stb)

# libc++ 13 has no <coroutine>, which the engine's routines are written on; this folder holds
# one. It goes on the system include path, after emscripten's own headers.
include_directories(SYSTEM ${CMAKE_SOURCE_DIR}/src/platform/web/compat)

# emcc's link step runs node scripts that need Debian's node modules (acorn), which a node from
# elsewhere on the PATH does not look in; so every link is given them, whoever starts the build.
if(IS_DIRECTORY /usr/share/nodejs)
  set(CMAKE_CXX_LINKER_LAUNCHER ${CMAKE_COMMAND} -E env NODE_PATH=/usr/share/nodejs)
endif()

# emscripten turns C++ exceptions off unless asked, and a throw then aborts the page. CLI11
# reports a bad command line by throwing; WebAssembly's own exceptions cost nothing until thrown.
add_compile_options(-fwasm-exceptions)
add_link_options(-fwasm-exceptions)

# The game's code must not lean on what libc++ 13 lacks: floating-point to_chars and from_chars,
# some ranges algorithms, <coroutine> (replaced above). Building for the page in the test command
# is what catches a new use.
