# SPDX-License-Identifier: GPL-3.0-or-later
# Dials for the whole world: the .sol block's checksum (zlib) in the record's library, and the
# zone picker of the parameter window on the tz database of the side tools' library.
find_package(ZLIB REQUIRED)
target_link_libraries(orvanto_data PUBLIC ZLIB::ZLIB)
if(TARGET orvanto_windows)
  target_link_libraries(orvanto_windows PUBLIC orvanto_toolcalc)
endif()
