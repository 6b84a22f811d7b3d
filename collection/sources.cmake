list(APPEND COLLECTION_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/save_data.cpp
  ${CMAKE_CURRENT_LIST_DIR}/info_cup.cpp
  ${CMAKE_CURRENT_LIST_DIR}/collection_mode.cpp
  ${CMAKE_CURRENT_LIST_DIR}/button_collection.cpp
  ${CMAKE_CURRENT_LIST_DIR}/picture_queue.cpp
  ${CMAKE_CURRENT_LIST_DIR}/grid_fit.cpp
  ${CMAKE_CURRENT_LIST_DIR}/grid_sizer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/collection_alignment.cpp
  ${CMAKE_CURRENT_LIST_DIR}/scale_content.cpp
)
