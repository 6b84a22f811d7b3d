# Toppings, stickers, the fill check and shake, the end-of-drink popup and
# tilt-to-drink.
list(APPEND GAMEPLAY_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/game_random.cpp
  ${CMAKE_CURRENT_LIST_DIR}/device_acceleration.cpp
  ${CMAKE_CURRENT_LIST_DIR}/decoration_panel.cpp
  ${CMAKE_CURRENT_LIST_DIR}/topping_panel.cpp
  ${CMAKE_CURRENT_LIST_DIR}/button_topping.cpp
  ${CMAKE_CURRENT_LIST_DIR}/button_sticker.cpp
  ${CMAKE_CURRENT_LIST_DIR}/group_button_sticker.cpp
  ${CMAKE_CURRENT_LIST_DIR}/sticker_decoration.cpp
  ${CMAKE_CURRENT_LIST_DIR}/buoyancy_cup.cpp
  ${CMAKE_CURRENT_LIST_DIR}/check_win.cpp
  ${CMAKE_CURRENT_LIST_DIR}/shake_detection.cpp
  ${CMAKE_CURRENT_LIST_DIR}/collision_water.cpp
  ${CMAKE_CURRENT_LIST_DIR}/effect_text.cpp
  ${CMAKE_CURRENT_LIST_DIR}/popup_end_game.cpp
  ${CMAKE_CURRENT_LIST_DIR}/rotate.cpp
  ${CMAKE_CURRENT_LIST_DIR}/rim_overflow.cpp
  ${CMAKE_CURRENT_LIST_DIR}/raycast_ice.cpp
  ${CMAKE_CURRENT_LIST_DIR}/item_trigger.cpp
  ${CMAKE_CURRENT_LIST_DIR}/refill_water_drop.cpp
  ${CMAKE_CURRENT_LIST_DIR}/delete_particles.cpp
  ${CMAKE_CURRENT_LIST_DIR}/script_water_done.cpp
  ${CMAKE_CURRENT_LIST_DIR}/particle_controller.cpp
  ${CMAKE_CURRENT_LIST_DIR}/drink_tilt_indicator.cpp
)
