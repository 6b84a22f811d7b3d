# Runs the layer check on the planted tree beside this file and asserts
# that it fails, naming every wrong-way include and nothing else.
#   cmake -DCHECK=<scripts/check_layers.cmake> "-DLAYERS=..." -P expect_wrong_way.cmake
execute_process(COMMAND ${CMAKE_COMMAND} -DROOT=${CMAKE_CURRENT_LIST_DIR}/wrong_way "-DLAYERS=${LAYERS}" -P ${CHECK}
                RESULT_VARIABLE result ERROR_VARIABLE output OUTPUT_VARIABLE ignored)
if(result EQUAL 0)
  message(FATAL_ERROR "the layer check passed a tree with wrong-way includes:\n${output}")
endif()
string(REGEX REPLACE "[ \t\r\n]+" " " output "${output}")
set(expected
    "platform/log/log.cpp includes core/util.h (platform may not use core)"
    "core/popup_hook.cpp includes ads/ads_control.h (core may not use ads)"
    "shell/widget.h includes gameplay/game_play.h (shell may not use gameplay)"
    "gameplay/cup.cpp includes classic/glass_manager.h (gameplay may not use classic)"
    "content/scene.cpp includes app/game_app.h (content may not use app)")
foreach(line IN LISTS expected)
  string(FIND "${output}" "${line}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the layer check did not report \"${line}\":\n${output}")
  endif()
endforeach()
list(LENGTH expected count)
if(NOT output MATCHES "${count} include\\(s\\) against the layer order")
  message(FATAL_ERROR "the layer check reported other includes than the ${count} planted:\n${output}")
endif()
