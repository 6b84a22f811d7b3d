list(APPEND CONTENT_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/home_content.cpp
  ${CMAKE_CURRENT_LIST_DIR}/home_art.cpp
  ${CMAKE_CURRENT_LIST_DIR}/home_wallpapers.cpp
  ${CMAKE_CURRENT_LIST_DIR}/home_scene.cpp
  ${CMAKE_CURRENT_LIST_DIR}/cup_demo_template.cpp
  ${CMAKE_CURRENT_LIST_DIR}/stars_popup_template.cpp
  ${CMAKE_CURRENT_LIST_DIR}/startup_script_hooks.cpp
)
