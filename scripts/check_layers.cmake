# The layer check: fails when a source of one layer includes a header of a
# layer above it. The layers, lowest first, are the top-level folders in
# LAYERS (the root CMakeLists.txt's FIZZMUG_LAYERS; docs/ARCHITECTURE.md says
# why this order). A folder may include its own headers and those of any
# layer below it; an include whose first path part is no layer (the standard
# library, a third-party header, a generated one) is not a layer's business.
# Run as a build step before any game library compiles, and by the tests:
#   cmake -DROOT=<source tree> "-DLAYERS=platform;core;..." [-DSTAMP=<file>] -P check_layers.cmake
# STAMP is touched when the tree passes, so the build reruns the check only
# when a source changes.
foreach(var ROOT LAYERS)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "check_layers.cmake needs -D${var}=...")
  endif()
endforeach()

set(rank 0)
foreach(layer IN LISTS LAYERS)
  set(rank_of_${layer} ${rank})
  math(EXPR rank "${rank} + 1")
endforeach()

set(wrong "")
foreach(layer IN LISTS LAYERS)
  file(GLOB_RECURSE sources LIST_DIRECTORIES false RELATIVE ${ROOT}
       ${ROOT}/${layer}/*.h ${ROOT}/${layer}/*.hpp ${ROOT}/${layer}/*.cpp ${ROOT}/${layer}/*.in)
  list(SORT sources)
  foreach(source IN LISTS sources)
    file(STRINGS ${ROOT}/${source} includes REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<][^\">]+[\">]")
    foreach(line IN LISTS includes)
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*[\"<]([^\">]+)[\">].*$" "\\1" header "${line}")
      string(REGEX REPLACE "/.*$" "" top "${header}")
      if(NOT header MATCHES "/" OR NOT DEFINED rank_of_${top})
        continue()
      endif()
      if(rank_of_${top} GREATER rank_of_${layer})
        list(APPEND wrong "${source} includes ${header} (${layer} may not use ${top})")
      endif()
    endforeach()
  endforeach()
endforeach()

if(wrong)
  list(LENGTH wrong count)
  string(REPLACE ";" "\n  " text "${wrong}")
  string(REPLACE ";" " < " order "${LAYERS}")
  message(FATAL_ERROR "${count} include(s) against the layer order ${order}:\n  ${text}\n"
                      "Move the code to the layer it belongs to, or let the higher layer fill in an "
                      "interface the lower one declares (core/upward_link.h).")
endif()
if(DEFINED STAMP)
  file(TOUCH ${STAMP})
endif()
