list(APPEND CONTENT_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/scene_parts.cpp
  ${CMAKE_CURRENT_LIST_DIR}/shape_painter.cpp
  ${CMAKE_CURRENT_LIST_DIR}/topping_art.cpp
  ${CMAKE_CURRENT_LIST_DIR}/sticker_art.cpp
  ${CMAKE_CURRENT_LIST_DIR}/praise_art.cpp
  ${CMAKE_CURRENT_LIST_DIR}/topping_piece.cpp
  ${CMAKE_CURRENT_LIST_DIR}/piece_templates.cpp
  ${CMAKE_CURRENT_LIST_DIR}/topping_panel_templates.cpp
  ${CMAKE_CURRENT_LIST_DIR}/popup_template.cpp
  ${CMAKE_CURRENT_LIST_DIR}/firework_templates.cpp
  ${CMAKE_CURRENT_LIST_DIR}/glass_contents.cpp
)
