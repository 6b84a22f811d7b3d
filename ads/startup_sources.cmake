list(APPEND ADS_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/app_open_ad_manager.cpp
  ${CMAKE_CURRENT_LIST_DIR}/gdpr_script.cpp
  ${CMAKE_CURRENT_LIST_DIR}/resume_ads.cpp
)
