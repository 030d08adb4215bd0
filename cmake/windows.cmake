# Building for Windows x64 with MinGW-w64 (cmake/toolchains/mingw-w64-x86_64.cmake), from
# the libraries scripts/deps/windows builds into HOSHIMI_DEPS_PREFIX. The pictures and
# sounds come from a native build: the generator runs on the build machine only.

if(NOT HOSHIMI_DEPS_PREFIX)
  message(FATAL_ERROR "hoshimi for Windows needs HOSHIMI_DEPS_PREFIX, the folder "
                      "scripts/deps/windows prints")
endif()

# The game keeps its plain main: SDL's WinMain wrapper (SDL2main, and main renamed to
# SDL_main) would only turn a command line into argv, and the game takes none.
get_target_property(sdl_compile_options PkgConfig::SDL2 INTERFACE_COMPILE_OPTIONS)
list(REMOVE_ITEM sdl_compile_options -Dmain=SDL_main)
set_target_properties(PkgConfig::SDL2 PROPERTIES INTERFACE_COMPILE_OPTIONS "${sdl_compile_options}")
get_target_property(sdl_libraries PkgConfig::SDL2 INTERFACE_LINK_LIBRARIES)
list(FILTER sdl_libraries EXCLUDE REGEX "SDL2main")
set_target_properties(PkgConfig::SDL2 PROPERTIES INTERFACE_LINK_LIBRARIES "${sdl_libraries}")

# A player double-clicks the exe and needs nothing installed: the C and C++ runtimes and
# the thread library go inside it, and no console window opens beside the game's.
add_link_options(-static-libgcc -static-libstdc++
                 -Wl,-Bstatic,--whole-archive -lwinpthread -Wl,--no-whole-archive,-Bdynamic)

# GoogleTest from Debian's source, built with the same compiler as the tests.
if(HOSHIMI_BUILD_TESTS)
  set(gtest_force_shared_crt ON CACHE BOOL "" FORCE)
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
  # Listing the tests means running them, which only Wine can do, and only ctest needs it.
  set(CMAKE_GTEST_DISCOVER_TESTS_DISCOVERY_MODE PRE_TEST)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${PROJECT_SOURCE_DIR}/tests/windows/wine_run.sh)
endif()
