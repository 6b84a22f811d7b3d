# The classic level mode's content; its level data is data/classic_levels.json.
list(APPEND CONTENT_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/classic_art.cpp
  ${CMAKE_CURRENT_LIST_DIR}/classic_catalogue.cpp
  ${CMAKE_CURRENT_LIST_DIR}/classic_dump.cpp
  ${CMAKE_CURRENT_LIST_DIR}/classic_interface.cpp
  ${CMAKE_CURRENT_LIST_DIR}/classic_layers.cpp
  ${CMAKE_CURRENT_LIST_DIR}/classic_scene.cpp
  ${CMAKE_CURRENT_LIST_DIR}/classic_templates.cpp
  ${CMAKE_CURRENT_LIST_DIR}/classic_world.cpp
)
