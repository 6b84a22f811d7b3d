# The web build's toolchain branch (emcmake; scripts/web.sh sets it up): the
# libraries come from FIZZMUG_WEB_DEPS, built from Debian's source packages,
# and the pieces of C++20 the web toolchain's standard library lacks come from
# web/compat. Included by the top-level CMakeLists.txt before any package is
# looked for.
set(FIZZMUG_WEB_DEPS "" CACHE PATH "Where scripts/web.sh installed the web build's libraries")
option(FIZZMUG_WEB_THREADS "WebAssembly threads (the page must then be served cross-origin isolated)" OFF)
if(NOT FIZZMUG_WEB_DEPS OR NOT EXISTS ${FIZZMUG_WEB_DEPS}/lib)
  message(FATAL_ERROR "The web build needs FIZZMUG_WEB_DEPS: build it with scripts/web.sh")
endif()
set(FIZZMUG_BUILD_TESTS OFF CACHE BOOL "" FORCE)
set(FIZZMUG_BUILD_BENCH OFF CACHE BOOL "" FORCE)

list(APPEND CMAKE_FIND_ROOT_PATH ${FIZZMUG_WEB_DEPS})
list(APPEND CMAKE_PREFIX_PATH ${FIZZMUG_WEB_DEPS})

# The sysroot has SDL 1.2 headers in an SDL folder of its own that the
# compiler puts on the path: SDL2's must be found first.
include_directories(BEFORE ${FIZZMUG_WEB_DEPS}/include/SDL2)
# <coroutine> for a library that has only <experimental/coroutine>.
include_directories(BEFORE SYSTEM ${FIZZMUG_ROOT}/web/compat)
# -mtail-call: a coroutine that hands over to another (symmetric transfer)
# needs WebAssembly tail calls, which current phone browsers have.
add_compile_options(-fexceptions -mtail-call -Wno-deprecated-experimental-coroutine
                    "$<$<COMPILE_LANGUAGE:CXX>:SHELL:-include ${FIZZMUG_ROOT}/web/compat/web_compat.h>")
add_link_options(-fexceptions -mtail-call)
if(FIZZMUG_WEB_THREADS)
  add_compile_options(-pthread)
  add_link_options(-pthread)
endif()

# The desktop build (gcc) is where warnings stop the build; clang here warns
# about a few things gcc does not, and those are reported, not fatal.
target_compile_options(fizzmug_warnings INTERFACE -Wno-error)

add_library(fizzmug_web_compat STATIC ${FIZZMUG_ROOT}/web/compat/float_charconv.cpp
                                      ${FIZZMUG_ROOT}/web/compat/dl_iterate_phdr.cpp)
target_include_directories(fizzmug_web_compat PUBLIC ${FIZZMUG_ROOT})
link_libraries(fizzmug_web_compat)

# The browser brings OpenGL ES 3 as WebGL 2; pkg-config has nothing to find,
# so it is told the library is there with nothing to add.
file(WRITE ${CMAKE_BINARY_DIR}/pkgconfig/glesv2.pc
     "Name: glesv2\nDescription: WebGL 2 through emscripten\nVersion: 3.0\nLibs:\nCflags:\n")
set(ENV{PKG_CONFIG_PATH} "${CMAKE_BINARY_DIR}/pkgconfig")
set(ENV{PKG_CONFIG_LIBDIR} "${CMAKE_BINARY_DIR}/pkgconfig")

find_package(SDL2 REQUIRED CONFIG)
if(NOT TARGET SDL2::SDL2)
  add_library(SDL2::SDL2 INTERFACE IMPORTED)
  set_target_properties(SDL2::SDL2 PROPERTIES INTERFACE_LINK_LIBRARIES SDL2::SDL2-static)
endif()
