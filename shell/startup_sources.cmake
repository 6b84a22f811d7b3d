list(APPEND SHELL_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/cup_demo.cpp
  ${CMAKE_CURRENT_LIST_DIR}/homemanager.cpp
  ${CMAKE_CURRENT_LIST_DIR}/loading_manager.cpp
  ${CMAKE_CURRENT_LIST_DIR}/loading_state.cpp
  ${CMAKE_CURRENT_LIST_DIR}/stars_popup.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ui_no_internet.cpp
)
