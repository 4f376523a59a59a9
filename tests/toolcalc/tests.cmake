# SPDX-License-Identifier: GPL-3.0-or-later
# Observations are built from a known wall and a second, independent ephemeris (libnova).
find_library(ORVANTO_LIBNOVA nova REQUIRED)
target_link_libraries(toolcalc_test_DeclinacionPared PRIVATE ${ORVANTO_LIBNOVA})
target_link_libraries(toolcalc_test_DeclinacionClavo PRIVATE ${ORVANTO_LIBNOVA})
