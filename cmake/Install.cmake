# `cmake --install`. The program finds its libraries and assets by their way from its own folder, so the prefix may be
# chosen at installation, and moved afterwards.
include(GNUInstallDirs)

set(libraries "${CMAKE_INSTALL_LIBDIR}/lantern-kitchen")
set(assets "${CMAKE_INSTALL_DATADIR}/lantern-kitchen")
file(RELATIVE_PATH way_to_libraries "${CMAKE_INSTALL_FULL_BINDIR}" "${CMAKE_INSTALL_FULL_LIBDIR}/lantern-kitchen")
file(RELATIVE_PATH way_to_assets "${CMAKE_INSTALL_FULL_BINDIR}" "${CMAKE_INSTALL_FULL_DATADIR}/lantern-kitchen")

set_target_properties(lantern-kitchen PROPERTIES INSTALL_RPATH "$ORIGIN/${way_to_libraries}")
set_target_properties(game framework PROPERTIES INSTALL_RPATH "$ORIGIN")
target_compile_definitions(lantern-kitchen PRIVATE "LANTERN_WAY_TO_ASSETS=\"${way_to_assets}\"")

install(TARGETS lantern-kitchen engine framework game LIBRARY DESTINATION "${libraries}")
install(DIRECTORY "${LANTERN_ASSETS}/" DESTINATION "${assets}")
install(FILES "${LANTERN_ASSETS}/icon.png" RENAME lantern-kitchen.png
    DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/256x256/apps")
install(FILES platform/desktop/lantern-kitchen.desktop DESTINATION "${CMAKE_INSTALL_DATADIR}/applications")
