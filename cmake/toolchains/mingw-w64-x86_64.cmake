# Cross-builds for Windows x64 with Debian's MinGW-w64 compilers.
#
#   prefix=$(bash scripts/deps/windows | tail -1)
#   cmake -S . -B build-windows \
#     -DCMAKE_TOOLCHAIN_FILE=cmake/toolchains/mingw-w64-x86_64.cmake -DHOSHIMI_DEPS_PREFIX="$prefix"
#
# HOSHIMI_DEPS_PREFIX (a cache variable, or the environment variable of that name) is the
# folder with SDL2 and its companions built for Windows; find_package and pkg-config both
# look there and in the MinGW system folder, never in the build machine's own libraries.

set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(mingw_triplet x86_64-w64-mingw32)
# The posix-thread flavour: its libstdc++ has std::thread and std::mutex.
set(CMAKE_C_COMPILER ${mingw_triplet}-gcc-posix)
set(CMAKE_CXX_COMPILER ${mingw_triplet}-g++-posix)
set(CMAKE_RC_COMPILER ${mingw_triplet}-windres)

if(NOT HOSHIMI_DEPS_PREFIX AND DEFINED ENV{HOSHIMI_DEPS_PREFIX})
  set(HOSHIMI_DEPS_PREFIX "$ENV{HOSHIMI_DEPS_PREFIX}")
endif()
set(HOSHIMI_DEPS_PREFIX "${HOSHIMI_DEPS_PREFIX}" CACHE PATH
    "Folder with SDL2 and its companions built for Windows x64")
# try_compile projects read this file again; they must see the same prefix.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES HOSHIMI_DEPS_PREFIX)

set(CMAKE_FIND_ROOT_PATH /usr/${mingw_triplet})
if(HOSHIMI_DEPS_PREFIX)
  list(APPEND CMAKE_FIND_ROOT_PATH "${HOSHIMI_DEPS_PREFIX}")
  # pkg_check_modules reads these: the build machine's .pc files describe Linux libraries.
  set(ENV{PKG_CONFIG_LIBDIR} "${HOSHIMI_DEPS_PREFIX}/lib/pkgconfig:/usr/${mingw_triplet}/lib/pkgconfig")
  set(ENV{PKG_CONFIG_PATH} "")
endif()
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
