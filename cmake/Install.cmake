# What `cmake --install` puts under its prefix. The programs find share/zentrail relative to themselves.

install(TARGETS zentrail zentrail-server DESTINATION bin)
install(DIRECTORY assets DESTINATION share/zentrail)
install(FILES assets/art/ui/app_icon.svg DESTINATION share/icons/hicolor/scalable/apps RENAME zentrail.svg)
install(FILES packaging/zentrail.desktop DESTINATION share/applications)
