# Native ads (loaders, the tile holder, the grids that borrow the tiles) and
# the older mediation helper.
list(APPEND ADS_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/native_ad_drawing.cpp
  ${CMAKE_CURRENT_LIST_DIR}/native_ad_revenue.cpp
  ${CMAKE_CURRENT_LIST_DIR}/native_ads_loader.cpp
  ${CMAKE_CURRENT_LIST_DIR}/native_ads_single_loader.cpp
  ${CMAKE_CURRENT_LIST_DIR}/add_native_control.cpp
  ${CMAKE_CURRENT_LIST_DIR}/group_native_ads.cpp
  ${CMAKE_CURRENT_LIST_DIR}/mediation_helper.cpp
  ${CMAKE_CURRENT_LIST_DIR}/mediation_helper_reports.cpp
)
