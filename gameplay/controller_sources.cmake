list(APPEND GAMEPLAY_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/game_play.cpp
  ${CMAKE_CURRENT_LIST_DIR}/button_option.cpp
  ${CMAKE_CURRENT_LIST_DIR}/item.cpp
  ${CMAKE_CURRENT_LIST_DIR}/first_open_time.cpp
  ${CMAKE_CURRENT_LIST_DIR}/item_button.cpp
  ${CMAKE_CURRENT_LIST_DIR}/item_panel_builder.cpp
  ${CMAKE_CURRENT_LIST_DIR}/group_button_cup.cpp
  ${CMAKE_CURRENT_LIST_DIR}/button_cup.cpp
  ${CMAKE_CURRENT_LIST_DIR}/water_color.cpp
  ${CMAKE_CURRENT_LIST_DIR}/button_water.cpp
  ${CMAKE_CURRENT_LIST_DIR}/group_button_water.cpp
  ${CMAKE_CURRENT_LIST_DIR}/liquid_camera_link.cpp
)
