# A tree that can be moved as a whole: the program finds its assets at ../share/letterlune.

install(TARGETS letterlune RUNTIME DESTINATION bin)
install(DIRECTORY ${LETTERLUNE_ASSET_DIR} DESTINATION share PATTERN ".*" EXCLUDE)
install(FILES packaging/letterlune.desktop DESTINATION share/applications)
install(FILES ${LETTERLUNE_ASSET_DIR}/Textures/AppIcon.png
    DESTINATION share/icons/hicolor/256x256/apps RENAME letterlune.png)
