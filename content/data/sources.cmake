# The one reader of the game's data files, and the files themselves: every
# data/*.json is built into a source file when the build is configured (and
# again whenever a file changes or one is added), so the desktop game, the
# tests and the browser build carry the same data and need no install path.
file(GLOB FIZZMUG_DATA_FILES CONFIGURE_DEPENDS ${FIZZMUG_ROOT}/data/*.json)
set(SHIPPED_DATA_ENTRIES "")
list(LENGTH FIZZMUG_DATA_FILES SHIPPED_DATA_COUNT)
foreach(data_file ${FIZZMUG_DATA_FILES})
  get_filename_component(data_name ${data_file} NAME)
  file(READ ${data_file} data_text)
  string(FIND "${data_text}" ")data_file\"" data_clash)
  if(NOT data_clash EQUAL -1)
    message(FATAL_ERROR "${data_file} holds the text that closes its literal, )data_file\"")
  endif()
  string(APPEND SHIPPED_DATA_ENTRIES "    {\"${data_name}\", R\"data_file(${data_text})data_file\"},\n")
endforeach()
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${FIZZMUG_DATA_FILES})
configure_file(${CMAKE_CURRENT_LIST_DIR}/shipped_data.cpp.in ${CMAKE_CURRENT_BINARY_DIR}/data/shipped_data.cpp @ONLY)

list(APPEND CONTENT_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/data_reader.cpp
  ${CMAKE_CURRENT_BINARY_DIR}/data/shipped_data.cpp
)
