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

# Manual pages, English in man1 and Spanish in es/man1, compressed as distributions keep them
# (no time stamp: the same bytes each build).
find_program(ORVANTO_GZIP gzip REQUIRED)
set(ORVANTO_PAGINAS orvanto-cli)
if(TARGET orvanto)
  list(APPEND ORVANTO_PAGINAS orvanto)
endif()
foreach(idioma en es)
  if(idioma STREQUAL "en")
    set(origen ${CMAKE_SOURCE_DIR}/man)
    set(destino ${CMAKE_INSTALL_MANDIR}/man1)
  else()
    set(origen ${CMAKE_SOURCE_DIR}/man/${idioma})
    set(destino ${CMAKE_INSTALL_MANDIR}/${idioma}/man1)
  endif()
  set(manuales)
  foreach(pagina ${ORVANTO_PAGINAS})
    set(salida ${ORVANTO_GENERADOS}/man-${idioma}/${pagina}.1)
    configure_file(${origen}/${pagina}.1.in ${salida} @ONLY)
    add_custom_command(OUTPUT ${salida}.gz
      COMMAND ${ORVANTO_GZIP} -9 -n -c ${salida} > ${salida}.gz
      DEPENDS ${salida} VERBATIM)
    list(APPEND manuales ${salida}.gz)
  endforeach()
  add_custom_target(orvanto_manuales_${idioma} ALL DEPENDS ${manuales})
  install(FILES ${manuales} DESTINATION ${destino})
endforeach()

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
# the World Magnetic Model 2025 for the compass tool, as GeographicLib reads it
install(FILES ${CMAKE_SOURCE_DIR}/resources/magnetico/wmm2025.wmm ${CMAKE_SOURCE_DIR}/resources/magnetico/wmm2025.wmm.cof
        DESTINATION ${CMAKE_INSTALL_DATADIR}/orvanto/magnetico)
# The package's copyright file (the program, and the font and map data compiled into it) and
# its changelog, compressed with no time stamp so that a build gives the same bytes.
configure_file(${ORVANTO_ESCRITORIO}/copyright ${ORVANTO_GENERADOS}/copyright @ONLY)
configure_file(${ORVANTO_ESCRITORIO}/changelog.in ${ORVANTO_GENERADOS}/changelog @ONLY)
add_custom_command(OUTPUT ${ORVANTO_GENERADOS}/changelog.gz
  COMMAND ${ORVANTO_GZIP} -9 -n -c ${ORVANTO_GENERADOS}/changelog > ${ORVANTO_GENERADOS}/changelog.gz
  DEPENDS ${ORVANTO_GENERADOS}/changelog VERBATIM)
add_custom_target(orvanto_changelog ALL DEPENDS ${ORVANTO_GENERADOS}/changelog.gz)
install(FILES ${ORVANTO_GENERADOS}/copyright ${ORVANTO_GENERADOS}/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/orvanto)

# The Debian package. Its library dependencies come from what the programs really link
# (dpkg-shlibdeps); the Spanish of Qt's dialogs is a package of its own.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME orvanto)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Equipo Orvanto")
set(CPACK_PACKAGE_CONTACT "Equipo Orvanto <${ORVANTO_CONTACTO}>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "design of sundials for walls and any other plane")
# Lines of at most 80 characters, as the package tools check.
set(CPACK_PACKAGE_DESCRIPTION
    "Orvanto designs sundials with a polar style on vertical walls and on any\n"
    "other plane (horizontal, reclining, inclining), from the equator to 80\n"
    "degrees north or south, in the legal time of any time zone, and analemmatic\n"
    "dials. It checks the place, the plane and the size, computes the stylar\n"
    "angle, the substylar angle and the length of the style, and draws the dial\n"
    "face on the screen, on paper, into a DXF file or at real size for the\n"
    "workshop. It speaks English and Spanish, and comes with orvanto-cli for\n"
    "scripts and batch work.")
string(REPLACE ";" "" CPACK_PACKAGE_DESCRIPTION "${CPACK_PACKAGE_DESCRIPTION}")
set(CPACK_RESOURCE_FILE_LICENSE ${CMAKE_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGE_INSTALL_DIRECTORY orvanto)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${ORVANTO_WEB})
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt's Spanish dialogs, the zones and their principal places, the letters of the windows
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-translations-l10n, tzdata, fonts-dejavu-core")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland, xdg-utils")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
