# What `cmake --install` puts in place: the program, its menu entry and its
# icon in the sizes the desktop picks from.
install(TARGETS termavik RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${CMAKE_CURRENT_SOURCE_DIR}/resources/termavik.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
foreach(size 16 32 48)
  install(FILES ${CMAKE_CURRENT_SOURCE_DIR}/resources/termavik-${size}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
          RENAME termavik.png)
endforeach()
