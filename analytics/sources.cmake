list(APPEND ANALYTICS_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/analytics_helper.cpp
  ${CMAKE_CURRENT_LIST_DIR}/attribution_helper.cpp
  ${CMAKE_CURRENT_LIST_DIR}/event_name_rule.cpp
  ${CMAKE_CURRENT_LIST_DIR}/parameter_text_rule.cpp
  ${CMAKE_CURRENT_LIST_DIR}/remote_config_control.cpp
  ${CMAKE_CURRENT_LIST_DIR}/social_events_helper.cpp
)
