# Native ads: the tile holder, the tiles, their pictures, the grid hook and
# the lab scene with the older mediation helper.
list(APPEND CONTENT_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/native_art.cpp
  ${CMAKE_CURRENT_LIST_DIR}/native_tile.cpp
  ${CMAKE_CURRENT_LIST_DIR}/native_holder.cpp
  ${CMAKE_CURRENT_LIST_DIR}/native_group.cpp
  ${CMAKE_CURRENT_LIST_DIR}/native_lab_scene.cpp
  ${CMAKE_CURRENT_LIST_DIR}/native_dump.cpp
)
