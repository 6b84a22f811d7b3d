list(APPEND SHELL_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/screen_size.cpp
  ${CMAKE_CURRENT_LIST_DIR}/scale_3d_to_screen.cpp
  ${CMAKE_CURRENT_LIST_DIR}/scale_camera_background.cpp
  ${CMAKE_CURRENT_LIST_DIR}/scale_canvas.cpp
  ${CMAKE_CURRENT_LIST_DIR}/set_3d_object_to_bottom_of_screen.cpp
  ${CMAKE_CURRENT_LIST_DIR}/set_position.cpp
  ${CMAKE_CURRENT_LIST_DIR}/random_back_ground.cpp
  ${CMAKE_CURRENT_LIST_DIR}/screenshot.cpp
  ${CMAKE_CURRENT_LIST_DIR}/phone_camera.cpp
)
