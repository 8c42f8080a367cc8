# Helpers shared by every folder's CMakeLists.txt.
#
# Sources are collected by glob, so adding a file to a module needs no edit of a
# CMakeLists.txt; re-run cmake (the build does it on its own via CONFIGURE_DEPENDS).

# Flags for the project's own code: warnings on, and errors.
function(launcher_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Werror)
endfunction()

# launcher_module(<target> DIRS <dir>... [EXCLUDE <regex>...] [LIBS <lib>...])
# Builds a static library from every *.cpp under the given folders (recursively).
function(launcher_module target)
  cmake_parse_arguments(ARG "" "" "DIRS;EXCLUDE;LIBS" ${ARGN})
  set(sources "")
  foreach(dir ${ARG_DIRS})
    file(GLOB_RECURSE found CONFIGURE_DEPENDS "${dir}/*.cpp" "${dir}/*.c")
    list(APPEND sources ${found})
  endforeach()
  foreach(pattern ${ARG_EXCLUDE})
    list(FILTER sources EXCLUDE REGEX "${pattern}")
  endforeach()
  if(sources)
    add_library(${target} STATIC ${sources})
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${target} PUBLIC ${ARG_LIBS})
    launcher_warnings(${target})
  else()
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${target} INTERFACE ${ARG_LIBS})
  endif()
endfunction()

# The leak suppressions of the sanitizer build (cmake/lsan_suppressions.txt) reach every test
# program two ways: compiled in (launcher_lsan_suppressions, for a program run on its own) and
# through LSAN_OPTIONS under CTest (for the programs a test starts, which inherit it). The fuzz
# build compiles them into its fuzzers.
if(LAUNCHER_SANITIZE OR LAUNCHER_FUZZ)
  set(LAUNCHER_LSAN_LIST "${CMAKE_CURRENT_LIST_DIR}/lsan_suppressions.txt")
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${LAUNCHER_LSAN_LIST})
  file(STRINGS ${LAUNCHER_LSAN_LIST} _lsan_lines REGEX "^[^#]")
  list(JOIN _lsan_lines "\\n" LAUNCHER_LSAN_SUPPRESSIONS)
  configure_file(${CMAKE_CURRENT_LIST_DIR}/lsan_default_suppressions.cpp.in
                 ${CMAKE_BINARY_DIR}/lsan_default_suppressions.cpp @ONLY)
  add_library(launcher_lsan_suppressions OBJECT ${CMAKE_BINARY_DIR}/lsan_default_suppressions.cpp)
endif()

# launcher_test_suite(<name> LIBS <lib>...)
# One GoogleTest executable from every *_test.cpp in the calling folder, registered with
# CTest. Any *.cmake file in that folder is included afterwards, so a topic can add its own
# helper programs or fixtures without editing this folder's CMakeLists.txt.
function(launcher_test_suite name)
  cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
  file(GLOB tests CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*_test.cpp")
  if(tests)
    add_executable(${name} ${tests} ${PROJECT_SOURCE_DIR}/tests/headless_display_choice.cpp)
    target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gmock GTest::gtest_main)
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
    launcher_warnings(${name})
    set(properties ENVIRONMENT "LAUNCHER_TEST_BIN_DIR=${CMAKE_BINARY_DIR}")
    if(LAUNCHER_SANITIZE)
      target_link_libraries(${name} PRIVATE launcher_lsan_suppressions)
      # Prepended, so options given by the caller still win.
      list(APPEND properties ENVIRONMENT_MODIFICATION
        "LSAN_OPTIONS=string_prepend:suppressions=${LAUNCHER_LSAN_LIST}:print_suppressions=0:")
    endif()
    gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES ${properties})
  endif()
endfunction()

macro(launcher_include_fragments)
  file(GLOB _fragments CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cmake")
  foreach(_fragment ${_fragments})
    include(${_fragment})
  endforeach()
endmacro()

# Adds every sub-folder of the calling folder that has a CMakeLists.txt of its own.
macro(launcher_add_subfolders)
  file(GLOB _subfolders LIST_DIRECTORIES true "${CMAKE_CURRENT_SOURCE_DIR}/*")
  foreach(_subfolder ${_subfolders})
    if(IS_DIRECTORY ${_subfolder} AND EXISTS ${_subfolder}/CMakeLists.txt)
      add_subdirectory(${_subfolder})
    endif()
  endforeach()
endmacro()
