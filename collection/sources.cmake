list(APPEND COLLECTION_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/save_data.cpp
  ${CMAKE_CURRENT_LIST_DIR}/info_cup.cpp
  ${CMAKE_CURRENT_LIST_DIR}/collection_mode.cpp
)
