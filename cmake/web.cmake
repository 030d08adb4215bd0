# Building for the browser with Emscripten (emcmake cmake ...), from the libraries that
# scripts/deps/web builds into HOSHIMI_DEPS_PREFIX. The result is a page: hoshimi.html
# with its modules in page/ (platform/web/page), hoshimi.js, hoshimi.wasm and hoshimi.data,
# the title's files and the font packed in the last; and packs/, the title's pictures of
# each language and the rest of the game's data, which the page fetches itself. The pictures and
# sounds come from a native build (HOSHIMI_HOST_DATA_DIR): the generator runs on the build
# machine only. The page carries them from page-data/encoded, a copy whose sounds are
# encoded again smaller and whose pictures zopflipng compresses again.

if(NOT HOSHIMI_DEPS_PREFIX)
  message(FATAL_ERROR "hoshimi for the browser needs HOSHIMI_DEPS_PREFIX, the folder "
                      "scripts/deps/web prints")
endif()
set(HOSHIMI_HOST_DATA_DIR ${PROJECT_SOURCE_DIR}/build/data CACHE PATH
    "The data folder of a native build, packed into the page")
# zopflipng takes over two minutes of CPU over the pictures; what it made is kept here,
# outside the build folder, for the next build and the next clone (scripts/build-web
# passes it).
set(HOSHIMI_PICTURE_CACHE_DIR "" CACHE PATH
    "Where the page's pictures compressed by zopflipng are kept (empty: nowhere)")
option(HOSHIMI_WEB_FONT_SUBSET
       "Carry the font cut down to the game's characters (OFF: the whole original font)" ON)
# Where the font lands in the page's file system; platform/web finds it there. Cut down to
# the characters of the game's texts it is under 100 KB, where the whole font is 6 MB.
set(HOSHIMI_WEB_FONT_FILE /fonts/hoshimi-gothic.ttf)

# The page is downloaded before it plays, so the game is compiled for size, and the link
# runs Binaryen's wasm-opt over the whole program for size too. emcc's -Oz also turns
# inlining off, which leaves every small accessor a call, larger and slower;
# -finline-functions turns it back on. The link takes -Os, not -Oz: -Oz also picks
# Emscripten's smallest C library, whose memcpy copies a byte at a time, and every frame is
# mostly rows of pixels copied. Bulk memory makes such a copy one instruction rather than a
# call out to JavaScript, as the libraries are built (scripts/deps/web).
add_compile_options($<$<CONFIG:Release>:-Oz> $<$<CONFIG:Release>:-finline-functions>
                    -mbulk-memory)
add_link_options($<$<CONFIG:Release>:-Os> -mbulk-memory)

# The libraries are found by pkg-config in the prefix and linked by their paths: naming
# -lSDL2 or -lSDL2_mixer to emcc would switch on Emscripten's own ports, which download.
# SDL2's companions install no pkg-config files when built with CMake; the game asks
# pkg-config for them, so they get small ones here.
foreach(companion "SDL2_image 2.6.3 sdl2" "SDL2_ttf 2.20.1 sdl2 freetype2" "SDL2_mixer 2.6.2 sdl2")
  string(REPLACE " " ";" companion ${companion})
  list(POP_FRONT companion name version)
  list(JOIN companion " " requires)
  if(NOT EXISTS ${HOSHIMI_DEPS_PREFIX}/lib/pkgconfig/${name}.pc)
    file(WRITE ${CMAKE_BINARY_DIR}/pkgconfig/${name}.pc
         "Name: ${name}\nDescription: ${name} built by scripts/deps/web\nVersion: ${version}\n"
         "Requires: ${requires}\nLibs: -L${HOSHIMI_DEPS_PREFIX}/lib -l${name}\n"
         "Cflags: -I${HOSHIMI_DEPS_PREFIX}/include/SDL2\n")
  endif()
endforeach()
set(ENV{PKG_CONFIG_LIBDIR} ${HOSHIMI_DEPS_PREFIX}/lib/pkgconfig:${CMAKE_BINARY_DIR}/pkgconfig)
set(ENV{PKG_CONFIG_PATH} "")
list(APPEND CMAKE_FIND_ROOT_PATH ${HOSHIMI_DEPS_PREFIX})

# clang has no -fexec-charset=CP932; the launcher turns the game's texts into CP932 bytes.
# ccache given as the launcher on the command line (by scripts/build-web, through env) runs
# it as its prefix: a compile it has seen then costs no preprocessing, and the launcher's
# text is hashed with every compile, as it changes what the compiler sees. Any other
# launcher runs the compiler under this one.
set(cp932_compile ${PROJECT_SOURCE_DIR}/cmake/cp932-compile)
if(CMAKE_CXX_COMPILER_LAUNCHER MATCHES "^env;(.*;)?ccache$")
  list(INSERT CMAKE_CXX_COMPILER_LAUNCHER 1 CCACHE_PREFIX=${cp932_compile}
       CCACHE_PREFIX_CPP=${cp932_compile} CCACHE_EXTRAFILES=${cp932_compile})
else()
  set(CMAKE_CXX_COMPILER_LAUNCHER ${cp932_compile} ${CMAKE_CXX_COMPILER_LAUNCHER})
endif()

# GoogleTest from Debian's source, built with Emscripten; the tests run under Node, which
# must not use its own fetch to read the .wasm.
if(HOSHIMI_BUILD_TESTS)
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
  set(gtest_disable_pthreads ON CACHE BOOL "" FORCE)
  add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
  set(CMAKE_CROSSCOMPILING_EMULATOR node --no-experimental-fetch)
  set(CMAKE_GTEST_DISCOVER_TESTS_DISCOVERY_MODE PRE_TEST)
endif()

# Tests and benchmarks run in Node: files straight from the disk, as many as they need.
function(hoshimi_web_node_program target)
  target_link_options(${target} PRIVATE -sNODERAWFS=1 -sALLOW_MEMORY_GROWTH=1 -sENVIRONMENT=node)
endfunction()

# The page, once every target exists.
function(hoshimi_web_page)
  # The page's template, told which languages have a poster.
  get_property(poster_languages GLOBAL PROPERTY HOSHIMI_POSTER_LANGUAGES)
  list(TRANSFORM poster_languages REPLACE "(.+)" "\"\\1\"")
  list(JOIN poster_languages ", " HOSHIMI_POSTER_LANGUAGES)
  set(HOSHIMI_POSTER_LANGUAGES "[${HOSHIMI_POSTER_LANGUAGES}]")
  set(shell ${CMAKE_BINARY_DIR}/shell.html)
  configure_file(${PROJECT_SOURCE_DIR}/platform/web/shell.html ${shell} @ONLY)
  set(library_functions ${CMAKE_BINARY_DIR}/library-functions.json)
  file(WRITE ${library_functions} "[\"$autoResumeAudioContext\", \"$dynCall\"]\n")
  set(font ${CMAKE_BINARY_DIR}/font/hoshimi-gothic.ttf)
  if(HOSHIMI_WEB_FONT_SUBSET)
    # Made again whenever a text of the game or a catalog changes.
    file(GLOB_RECURSE texts CONFIGURE_DEPENDS
         ${PROJECT_SOURCE_DIR}/game/*.cpp ${PROJECT_SOURCE_DIR}/game/*.h
         ${PROJECT_SOURCE_DIR}/screens/*.cpp ${PROJECT_SOURCE_DIR}/screens/*.h
         ${PROJECT_SOURCE_DIR}/shell/*.cpp ${PROJECT_SOURCE_DIR}/shell/*.h
         ${PROJECT_SOURCE_DIR}/common/*.cpp ${PROJECT_SOURCE_DIR}/common/*.h
         ${PROJECT_SOURCE_DIR}/po/*.po)
    add_custom_command(OUTPUT ${font}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/font
      COMMAND ${PROJECT_SOURCE_DIR}/scripts/font-subset ${font}
      DEPENDS ${texts} ${PROJECT_SOURCE_DIR}/scripts/font-subset
              ${PROJECT_SOURCE_DIR}/tools/font_subset/subset_font.py
              ${PROJECT_SOURCE_DIR}/tools/font_subset/game_texts.py
      COMMENT "Cutting the font down to the game's characters")
  else()
    add_custom_command(OUTPUT ${font}
      COMMAND ${CMAKE_COMMAND} -E copy /usr/share/fonts/opentype/ipafont-gothic/ipag.ttf ${font}
      COMMENT "Carrying the whole font")
  endif()
  add_custom_target(hoshimi_page_font DEPENDS ${font})
  # Made again whenever the native build writes its data again: first a copy with its
  # sounds encoded again smaller and its pictures compressed again, then split. What the
  # title needs in every language comes with the game (hoshimi.data), its picture of the
  # player's language beside it (the pack title-<language>); its instruction pages'
  # pictures and its music (the pack pages-<language>), then the night's and the endings'
  # (the pack night) come after, while the title shows.
  set(encoded_data ${CMAKE_BINARY_DIR}/page-data/encoded)
  set(encoded_data_stamp ${CMAKE_BINARY_DIR}/page-data/encoded.stamp)
  set(title_data ${CMAKE_BINARY_DIR}/page-data/title)
  set(title_data_stamp ${CMAKE_BINARY_DIR}/page-data/title.stamp)
  file(GLOB_RECURSE host_data CONFIGURE_DEPENDS ${HOSHIMI_HOST_DATA_DIR}/*)
  find_program(SOX sox REQUIRED)
  find_program(ZOPFLIPNG zopflipng REQUIRED)
  add_custom_command(OUTPUT ${encoded_data_stamp}
    COMMAND ${PROJECT_SOURCE_DIR}/cmake/web-data ${HOSHIMI_HOST_DATA_DIR} ${encoded_data} ${SOX}
            ${ZOPFLIPNG} ${HOSHIMI_PICTURE_CACHE_DIR}
    COMMAND ${CMAKE_COMMAND} -E touch ${encoded_data_stamp}
    DEPENDS ${host_data} ${PROJECT_SOURCE_DIR}/cmake/web-data
    COMMENT "Encoding the music and sounds smaller for the page, and its pictures")
  add_custom_command(OUTPUT ${title_data_stamp}
    # Run by its own first line, as cmake/catalogs-to-cpp is: any python3 serves.
    COMMAND ${PROJECT_SOURCE_DIR}/cmake/split-page-data ${encoded_data} ${title_data}
            ${CMAKE_BINARY_DIR}/packs
    COMMAND ${CMAKE_COMMAND} -E touch ${title_data_stamp}
    DEPENDS ${encoded_data_stamp} ${PROJECT_SOURCE_DIR}/cmake/split-page-data
    COMMENT "Splitting the data into the page's downloads"
    VERBATIM)
  add_custom_target(hoshimi_page_data DEPENDS ${title_data_stamp})
  add_dependencies(hoshimi hoshimi_page_font hoshimi_page_modules hoshimi_page_data)
  target_link_options(hoshimi PRIVATE
    # The frame loop stays a blocking loop; presenting and waiting hand control to the
    # browser and come back.
    -sASYNCIFY=1
    -sASYNCIFY_STACK_SIZE=65536
    # Only direct calls lead to a wait (the game's waits are direct calls, and SDL is told
    # not to wait by itself): preparing every indirect call too made the wasm 720 KB bigger.
    -sASYNCIFY_IGNORE_INDIRECT=1
    -sALLOW_MEMORY_GROWTH=1
    -sINITIAL_MEMORY=67108864
    -sENVIRONMENT=web
    # The page starts the game itself and learns when it has ended. While the game waits
    # for a frame, ccall answers every call with a promise, as if that call waited too, so
    # the page then calls the game's exports straight and reads their texts itself.
    -sINVOKE_RUN=0
    "-sEXPORTED_RUNTIME_METHODS=['ccall','FS','UTF8ToString']"
    # SDL's audio asks for these two at run time; named in a file, as make would take
    # their dollar signs.
    -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${library_functions}
    "SHELL:--shell-file ${shell}"
    # Emscripten's HTML minifier fails on optimised builds; the page is small anyway.
    -sMINIFY_HTML=0
    # SHELL: keeps each option beside its value, which CMake would otherwise fold away.
    "SHELL:--preload-file ${title_data}@/"
    "SHELL:--preload-file ${font}@${HOSHIMI_WEB_FONT_FILE}")
  set_target_properties(hoshimi PROPERTIES SUFFIX .html
                        LINK_DEPENDS "${shell};${font};${title_data_stamp}")
  if(TARGET game_tests)
    hoshimi_web_node_program(game_tests)
  endif()
endfunction()
cmake_language(DEFER DIRECTORY ${PROJECT_SOURCE_DIR} CALL hoshimi_web_page)
