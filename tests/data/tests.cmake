# SPDX-License-Identifier: GPL-3.0-or-later
# The accurate sun is held against a second, independent ephemeris (libnova).
find_library(ORVANTO_LIBNOVA nova REQUIRED)
target_link_libraries(data_test_SolPreciso PRIVATE ${ORVANTO_LIBNOVA})
# The analemmatic dial's shadow against the same second ephemeris.
target_link_libraries(data_test_Analematico PRIVATE ${ORVANTO_LIBNOVA})
target_link_libraries(data_test_LecturaHoras PRIVATE ${ORVANTO_LIBNOVA})
