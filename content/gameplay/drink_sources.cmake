list(APPEND CONTENT_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/drink_scene_parts.cpp
  ${CMAKE_CURRENT_LIST_DIR}/drink_content.cpp
  ${CMAKE_CURRENT_LIST_DIR}/drink_painter.cpp
  ${CMAKE_CURRENT_LIST_DIR}/drink_catalogue.cpp
  ${CMAKE_CURRENT_LIST_DIR}/drink_topping_art.cpp
  ${CMAKE_CURRENT_LIST_DIR}/drink_sticker_art.cpp
  ${CMAKE_CURRENT_LIST_DIR}/drink_praise_art.cpp
  ${CMAKE_CURRENT_LIST_DIR}/drink_art.cpp
  ${CMAKE_CURRENT_LIST_DIR}/drink_topping_piece.cpp
  ${CMAKE_CURRENT_LIST_DIR}/drink_piece_templates.cpp
  ${CMAKE_CURRENT_LIST_DIR}/drink_panel_templates.cpp
  ${CMAKE_CURRENT_LIST_DIR}/drink_popup_template.cpp
  ${CMAKE_CURRENT_LIST_DIR}/drink_firework_templates.cpp
  ${CMAKE_CURRENT_LIST_DIR}/drink_tilt_indicator.cpp
  ${CMAKE_CURRENT_LIST_DIR}/drink_dump.cpp
  ${CMAKE_CURRENT_LIST_DIR}/glass_contents.cpp
)
