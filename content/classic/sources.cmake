# The classic level mode's content. Its level data ships inside the game:
# the JSON file is built into a source file when the build is configured
# (and again whenever the file changes), so a fresh build finds it wherever
# the game runs from.
set(FIZZMUG_CLASSIC_DATA_FILE ${CMAKE_CURRENT_LIST_DIR}/data_game.json)
file(READ ${FIZZMUG_CLASSIC_DATA_FILE} FIZZMUG_CLASSIC_DATA_JSON)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${FIZZMUG_CLASSIC_DATA_FILE})
configure_file(${CMAKE_CURRENT_LIST_DIR}/data_game_json.cpp.in ${CMAKE_CURRENT_BINARY_DIR}/classic/data_game_json.cpp @ONLY)

list(APPEND CONTENT_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/classic_art.cpp
  ${CMAKE_CURRENT_LIST_DIR}/classic_catalogue.cpp
  ${CMAKE_CURRENT_LIST_DIR}/classic_dump.cpp
  ${CMAKE_CURRENT_LIST_DIR}/classic_interface.cpp
  ${CMAKE_CURRENT_LIST_DIR}/classic_layers.cpp
  ${CMAKE_CURRENT_LIST_DIR}/classic_scene.cpp
  ${CMAKE_CURRENT_LIST_DIR}/classic_templates.cpp
  ${CMAKE_CURRENT_LIST_DIR}/classic_world.cpp
  ${CMAKE_CURRENT_BINARY_DIR}/classic/data_game_json.cpp
)
