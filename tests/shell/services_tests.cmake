fizzmug_test(shell_services_tests
  ${CMAKE_CURRENT_LIST_DIR}/audio_manager_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/button_animation_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/guild_and_tutorial_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/message_spawner_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/popup_setting_test.cpp
)
target_link_libraries(shell_services_tests PRIVATE fizzmug_content)
