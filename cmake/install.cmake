# `cmake --install` lays the game out the XDG way: a launcher on the PATH, the binary
# in libexec, its data in share/hoshimi, plus a desktop entry, icons, AppStream metadata
# and a manual page, in English and in Japanese. The Debian package puts the launcher and
# the data in Debian's games folders: -DCMAKE_INSTALL_BINDIR=games
# -DHOSHIMI_INSTALL_DATA=share/games/hoshimi (scripts/package-deb).
include(GNUInstallDirs)

set(HOSHIMI_INSTALL_LIBEXEC ${CMAKE_INSTALL_LIBEXECDIR}/hoshimi CACHE STRING
    "Folder of the game's binary, below the prefix")
set(HOSHIMI_INSTALL_DATA ${CMAKE_INSTALL_DATADIR}/hoshimi CACHE STRING
    "Folder of the game's pictures and sounds, below the prefix")
# The AppStream component id, and the licence the metadata and the package state.
set(HOSHIMI_APPSTREAM_ID io.github.hoshimi CACHE STRING "AppStream component id")
set(HOSHIMI_LICENSE LicenseRef-proprietary CACHE STRING "SPDX licence of the game")

# The launcher finds the data and binary relative to itself, so a DESTDIR or a moved
# prefix still works.
file(RELATIVE_PATH HOSHIMI_DATA_FROM_BIN
     /prefix/${CMAKE_INSTALL_BINDIR} /prefix/${HOSHIMI_INSTALL_DATA})
file(RELATIVE_PATH HOSHIMI_BINARY_FROM_BIN
     /prefix/${CMAKE_INSTALL_BINDIR} /prefix/${HOSHIMI_INSTALL_LIBEXEC}/hoshimi)
configure_file(${PROJECT_SOURCE_DIR}/packaging/hoshimi.in
               ${CMAKE_BINARY_DIR}/packaging/hoshimi @ONLY)
set(HOSHIMI_LAUNCHER ${CMAKE_INSTALL_FULL_BINDIR}/hoshimi)
configure_file(${PROJECT_SOURCE_DIR}/packaging/hoshimi.desktop.in
               ${CMAKE_BINARY_DIR}/packaging/hoshimi.desktop @ONLY)
configure_file(${PROJECT_SOURCE_DIR}/packaging/hoshimi.metainfo.xml.in
               ${CMAKE_BINARY_DIR}/packaging/${HOSHIMI_APPSTREAM_ID}.metainfo.xml @ONLY)
configure_file(${PROJECT_SOURCE_DIR}/packaging/hoshimi.6.in
               ${CMAKE_BINARY_DIR}/packaging/hoshimi.6 @ONLY)
configure_file(${PROJECT_SOURCE_DIR}/packaging/hoshimi.ja.6.in
               ${CMAKE_BINARY_DIR}/packaging/ja/hoshimi.6 @ONLY)

if(TARGET hoshimi)
  install(TARGETS hoshimi RUNTIME DESTINATION ${HOSHIMI_INSTALL_LIBEXEC})
endif()
install(PROGRAMS ${CMAKE_BINARY_DIR}/packaging/hoshimi DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${CMAKE_BINARY_DIR}/packaging/hoshimi.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_BINARY_DIR}/packaging/${HOSHIMI_APPSTREAM_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${CMAKE_BINARY_DIR}/packaging/hoshimi.6 DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
# man picks the page of the reader's language from its folder.
install(FILES ${CMAKE_BINARY_DIR}/packaging/ja/hoshimi.6
        DESTINATION ${CMAKE_INSTALL_MANDIR}/ja/man6)

if(TARGET hoshimi_assets)
  install(DIRECTORY ${HOSHIMI_DATA_DIR}/ DESTINATION ${HOSHIMI_INSTALL_DATA}
          PATTERN "*.stamp" EXCLUDE
          PATTERN "hoshimi.png" EXCLUDE
          PATTERN "hoshimi-64.png" EXCLUDE)
  install(FILES ${HOSHIMI_DATA_DIR}/hoshimi.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/256x256/apps)
  install(FILES ${HOSHIMI_DATA_DIR}/hoshimi-64.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/64x64/apps RENAME hoshimi.png)
endif()
