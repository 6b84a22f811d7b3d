list(APPEND CONTENT_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/collection_templates.cpp
  ${CMAKE_CURRENT_LIST_DIR}/collection_dump.cpp
  ${CMAKE_CURRENT_LIST_DIR}/empty_collection_hint.cpp
)
