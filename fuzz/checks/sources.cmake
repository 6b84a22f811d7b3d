# The reader checks, shared by the fuzz targets (fuzz/) and the regression
# test (tests/fuzz_regressions/). The readers themselves come from the game's
# libraries in the normal build and are compiled in directly by fuzz/.
set(FUZZ_CHECK_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/info_cup_check.cpp
  ${CMAKE_CURRENT_LIST_DIR}/lock_time_list_check.cpp
  ${CMAKE_CURRENT_LIST_DIR}/settings_check.cpp
  ${CMAKE_CURRENT_LIST_DIR}/remote_values_check.cpp
  ${CMAKE_CURRENT_LIST_DIR}/script_check.cpp
  ${CMAKE_CURRENT_LIST_DIR}/png_check.cpp
  ${CMAKE_CURRENT_LIST_DIR}/data_files_check.cpp
)
