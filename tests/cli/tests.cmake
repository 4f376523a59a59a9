# SPDX-License-Identifier: GPL-3.0-or-later
# The command line run as a script runs it: environment, pipes, FIFOs, no fonts.
add_test(NAME cli_entorno_cli
  COMMAND sh ${CMAKE_CURRENT_SOURCE_DIR}/cli/entorno_cli.sh $<TARGET_FILE:orvanto-cli>)
set_tests_properties(cli_entorno_cli PROPERTIES ENVIRONMENT "${ORVANTO_TEST_ENV}" TIMEOUT 120)
# The shadow in every kind of zone is held against a second ephemeris (libnova).
find_library(ORVANTO_LIBNOVA_CLI nova REQUIRED)
target_link_libraries(cli_test_OrdenZonas PRIVATE ${ORVANTO_LIBNOVA_CLI})
target_link_libraries(cli_test_SolVerdadero PRIVATE ${ORVANTO_LIBNOVA_CLI})
target_link_libraries(cli_test_LineasPropias PRIVATE ${ORVANTO_LIBNOVA_CLI})

# Limits of a batch job, as an ordinary user: no threads, a file-size limit, few files, little memory.
add_test(NAME cli_limites_cli
  COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/cli/limites_cli.sh $<TARGET_FILE:orvanto-cli>
          $<$<TARGET_EXISTS:orvanto>:$<TARGET_FILE:orvanto>>)
set_tests_properties(cli_limites_cli PROPERTIES ENVIRONMENT "${ORVANTO_TEST_ENV}" TIMEOUT 300)

# Two writers of the same files at once, a few rounds (scripts run it for a thousand).
add_test(NAME cli_carrera_cli
  COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/cli/carrera_cli.sh $<TARGET_FILE:orvanto-cli> 20)
set_tests_properties(cli_carrera_cli PROPERTIES ENVIRONMENT "${ORVANTO_TEST_ENV}" TIMEOUT 300)
