list(APPEND ADS_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/ads_control.cpp
)
