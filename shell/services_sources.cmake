list(APPEND SHELL_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/audio_manager.cpp
  ${CMAKE_CURRENT_LIST_DIR}/button_animation.cpp
  ${CMAKE_CURRENT_LIST_DIR}/device_feedback.cpp
  ${CMAKE_CURRENT_LIST_DIR}/guild.cpp
  ${CMAKE_CURRENT_LIST_DIR}/message_editor.cpp
  ${CMAKE_CURRENT_LIST_DIR}/message_spawner.cpp
  ${CMAKE_CURRENT_LIST_DIR}/popup_setting.cpp
  ${CMAKE_CURRENT_LIST_DIR}/toggle_button.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tutorial_manager.cpp
)
