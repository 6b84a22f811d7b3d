list(APPEND CLASSIC_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/button_water.cpp
  ${CMAKE_CURRENT_LIST_DIR}/classic_tilt.cpp
  ${CMAKE_CURRENT_LIST_DIR}/coc_ui.cpp
  ${CMAKE_CURRENT_LIST_DIR}/color_controller.cpp
  ${CMAKE_CURRENT_LIST_DIR}/data_game.cpp
  ${CMAKE_CURRENT_LIST_DIR}/drink_manager.cpp
  ${CMAKE_CURRENT_LIST_DIR}/faucet_ui.cpp
  ${CMAKE_CURRENT_LIST_DIR}/glass_manager.cpp
  ${CMAKE_CURRENT_LIST_DIR}/hsv_color.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ice_item.cpp
  ${CMAKE_CURRENT_LIST_DIR}/manager.cpp
  ${CMAKE_CURRENT_LIST_DIR}/options_ui.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ui_manager.cpp
)
