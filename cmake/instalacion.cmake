# SPDX-License-Identifier: GPL-3.0-or-later
# cmake --install: the two programs, the desktop entry, the design file type, the icons, the
# AppStream metadata, the manual pages and the example designs; cpack -G DEB packs the same.
include(GNUInstallDirs)

set(ORVANTO_ID org.orvanto.Orvanto)
set(ORVANTO_DATOS_INSTALADOS ${CMAKE_INSTALL_FULL_DATADIR}/orvanto)
set(ORVANTO_ESCRITORIO ${CMAKE_SOURCE_DIR}/desktop)
set(ORVANTO_GENERADOS ${CMAKE_BINARY_DIR}/instalacion)

install(TARGETS orvanto-cli RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
if(TARGET orvanto)
  install(TARGETS orvanto RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endif()

configure_file(${ORVANTO_ESCRITORIO}/${ORVANTO_ID}.metainfo.xml.in
               ${ORVANTO_GENERADOS}/${ORVANTO_ID}.metainfo.xml @ONLY)

# Manual pages, compressed as distributions keep them (no time stamp: the same bytes each build).
find_program(ORVANTO_GZIP gzip REQUIRED)
set(ORVANTO_MANUALES)
set(ORVANTO_PAGINAS orvanto-cli)
if(TARGET orvanto)
  list(APPEND ORVANTO_PAGINAS orvanto)
endif()
foreach(pagina ${ORVANTO_PAGINAS})
  configure_file(${CMAKE_SOURCE_DIR}/man/${pagina}.1.in ${ORVANTO_GENERADOS}/${pagina}.1 @ONLY)
  add_custom_command(OUTPUT ${ORVANTO_GENERADOS}/${pagina}.1.gz
    COMMAND ${ORVANTO_GZIP} -9 -n -c ${ORVANTO_GENERADOS}/${pagina}.1 > ${ORVANTO_GENERADOS}/${pagina}.1.gz
    DEPENDS ${ORVANTO_GENERADOS}/${pagina}.1 VERBATIM)
  list(APPEND ORVANTO_MANUALES ${ORVANTO_GENERADOS}/${pagina}.1.gz)
endforeach()
add_custom_target(orvanto_manuales ALL DEPENDS ${ORVANTO_MANUALES})
install(FILES ${ORVANTO_MANUALES} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

if(ORVANTO_GUI)
  install(FILES ${ORVANTO_ESCRITORIO}/${ORVANTO_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  install(FILES ${ORVANTO_GENERADOS}/${ORVANTO_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
  install(FILES ${ORVANTO_ESCRITORIO}/orvanto-mime.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages
          RENAME orvanto.xml)
  foreach(lado 16 22 24 32 48 64 128 256)
    install(FILES ${ORVANTO_ESCRITORIO}/iconos/${lado}x${lado}/orvanto.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${lado}x${lado}/apps)
  endforeach()
  install(FILES ${ORVANTO_ESCRITORIO}/orvanto.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
endif()

file(GLOB ORVANTO_EJEMPLOS CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/examples/*.sol)
install(FILES ${ORVANTO_EJEMPLOS} DESTINATION ${CMAKE_INSTALL_DATADIR}/orvanto/ejemplos)
install(FILES ${ORVANTO_ESCRITORIO}/copyright DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/orvanto)

# The Debian package. Its library dependencies come from what the programs really link
# (dpkg-shlibdeps); the Spanish of Qt's dialogs is a package of its own.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME orvanto)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Equipo Orvanto")
set(CPACK_PACKAGE_CONTACT "Equipo Orvanto <${ORVANTO_CONTACTO}>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "diseño de relojes de sol verticales de estilo polar")
set(CPACK_PACKAGE_DESCRIPTION
    "Orvanto diseña relojes de sol verticales con estilo polar: comprueba el lugar, la\n"
    "declinación de la pared y el tamaño, calcula el ángulo estilar, el subestilar y la\n"
    "longitud del estilo, y dibuja la cara del reloj en pantalla, en papel, en DXF o como\n"
    "plantilla a tamaño real. Incluye orvanto-cli para guiones.")
string(REPLACE ";" "" CPACK_PACKAGE_DESCRIPTION "${CPACK_PACKAGE_DESCRIPTION}")
set(CPACK_RESOURCE_FILE_LICENSE ${CMAKE_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGE_INSTALL_DIRECTORY orvanto)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${ORVANTO_WEB})
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland, xdg-utils")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
