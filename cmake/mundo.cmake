# Dials for the whole world: the .sol block checksum (zlib) and the time zones of the system's
# tz database (QtCore's QTimeZone), kept out of the record and computation, which stay Qt-free.
find_package(ZLIB REQUIRED)
target_link_libraries(orvanto_data PUBLIC ZLIB::ZLIB)

add_library(orvanto_zonas STATIC src/data/Zonas.cpp src/data/Zonas.h)
target_link_libraries(orvanto_zonas PUBLIC orvanto_data Qt6::Core)
target_compile_options(orvanto_zonas PRIVATE ${ORVANTO_CORE_WARNINGS})
target_link_libraries(orvanto_clilib PUBLIC orvanto_zonas)
# The zone picker lives with the parameter window; the side tools share it.
if(TARGET orvanto_windows)
  target_link_libraries(orvanto_windows PUBLIC orvanto_zonas)
endif()
