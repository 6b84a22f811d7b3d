list(APPEND CONTENT_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/ad_placeholder_canvas.cpp
  ${CMAKE_CURRENT_LIST_DIR}/audio_manager_object.cpp
  ${CMAKE_CURRENT_LIST_DIR}/device_feedback_canvas.cpp
  ${CMAKE_CURRENT_LIST_DIR}/message_template.cpp
  ${CMAKE_CURRENT_LIST_DIR}/popup_setting_template.cpp
  ${CMAKE_CURRENT_LIST_DIR}/services_dump.cpp
  ${CMAKE_CURRENT_LIST_DIR}/services_install.cpp
  ${CMAKE_CURRENT_LIST_DIR}/services_verbs.cpp
  ${CMAKE_CURRENT_LIST_DIR}/services_widgets.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tutorial_hand_template.cpp
)
