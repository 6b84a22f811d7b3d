list(APPEND ADS_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/ads_control.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ads_manager.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ads_manager_rewarded.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ad_placeholder_view.cpp
)
