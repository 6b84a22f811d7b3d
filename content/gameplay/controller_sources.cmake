list(APPEND CONTENT_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/gameplay_content.cpp
  ${CMAKE_CURRENT_LIST_DIR}/gameplay_dump.cpp
  ${CMAKE_CURRENT_LIST_DIR}/gameplay_scene.cpp
  ${CMAKE_CURRENT_LIST_DIR}/gameplay_templates.cpp
  ${CMAKE_CURRENT_LIST_DIR}/gameplay_catalogue.cpp
  ${CMAKE_CURRENT_LIST_DIR}/gameplay_widgets.cpp
  ${CMAKE_CURRENT_LIST_DIR}/gameplay_art.cpp
  ${CMAKE_CURRENT_LIST_DIR}/glass_art.cpp
  ${CMAKE_CURRENT_LIST_DIR}/icon_art.cpp
  ${CMAKE_CURRENT_LIST_DIR}/cup_shapes.cpp
  ${CMAKE_CURRENT_LIST_DIR}/paint.cpp
  ${CMAKE_CURRENT_LIST_DIR}/liquid_camera_link.cpp
  ${CMAKE_CURRENT_LIST_DIR}/record_keeper.cpp
)
