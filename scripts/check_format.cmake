# Fails when a C++ source of the project is not in the layout of the
# project's .clang-format, naming each such file (clang-format's own
# report says where). Run by the `format.tree` test.
#   cmake -DROOT=<source root> -DCLANG_FORMAT=<clang-format> -P check_format.cmake
cmake_minimum_required(VERSION 3.25)
if(NOT ROOT OR NOT CLANG_FORMAT)
  message(FATAL_ERROR "check_format.cmake needs -DROOT and -DCLANG_FORMAT")
endif()

set(sources)
foreach(folder platform core analytics ads notifications shell collection gameplay classic content app web tests bench
               fuzz)
  file(GLOB_RECURSE found LIST_DIRECTORIES false "${ROOT}/${folder}/*.cpp" "${ROOT}/${folder}/*.h")
  list(APPEND sources ${found})
endforeach()

set(unformatted)
foreach(source IN LISTS sources)
  execute_process(COMMAND ${CLANG_FORMAT} --dry-run --Werror --style=file ${source}
                  RESULT_VARIABLE result OUTPUT_QUIET ERROR_VARIABLE report)
  if(NOT result EQUAL 0)
    file(RELATIVE_PATH name ${ROOT} ${source})
    list(APPEND unformatted ${name})
    string(SUBSTRING "${report}" 0 400 head)
    message("${head}")
  endif()
endforeach()

list(LENGTH sources checked)
if(unformatted)
  list(JOIN unformatted "\n  " listed)
  message(FATAL_ERROR "not in the project's layout (run clang-format -i on them):\n  ${listed}")
endif()
message(STATUS "${checked} sources in the project's layout")
