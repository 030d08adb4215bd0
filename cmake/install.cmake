# `cmake --install` lays the game out the XDG way: a launcher on the PATH, the binary
# in libexec, its data in share/hoshimi, plus a desktop entry and an icon.
include(GNUInstallDirs)

set(HOSHIMI_INSTALL_LIBEXEC ${CMAKE_INSTALL_LIBEXECDIR}/hoshimi)
set(HOSHIMI_INSTALL_DATA ${CMAKE_INSTALL_DATADIR}/hoshimi)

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

if(TARGET hoshimi)
  install(TARGETS hoshimi RUNTIME DESTINATION ${HOSHIMI_INSTALL_LIBEXEC})
endif()
install(PROGRAMS ${CMAKE_BINARY_DIR}/packaging/hoshimi DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${CMAKE_BINARY_DIR}/packaging/hoshimi.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)

if(TARGET hoshimi_assets)
  install(DIRECTORY ${HOSHIMI_DATA_DIR}/ DESTINATION ${HOSHIMI_INSTALL_DATA}
          PATTERN "*.stamp" EXCLUDE
          PATTERN "hoshimi.png" EXCLUDE)
  install(FILES ${HOSHIMI_DATA_DIR}/hoshimi.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/256x256/apps)
endif()
