# Record tests: the helper process that rewrites a record until the test kills it.
add_executable(record_writer_helper ${CMAKE_CURRENT_LIST_DIR}/record_writer_helper.cpp)
target_link_libraries(record_writer_helper PRIVATE update)
target_include_directories(record_writer_helper PRIVATE ${PROJECT_SOURCE_DIR})
launcher_warnings(record_writer_helper)
add_dependencies(update_tests record_writer_helper)
target_compile_definitions(update_tests PRIVATE
  RECORD_WRITER_HELPER_PATH="$<TARGET_FILE:record_writer_helper>")
target_sources(update_tests PRIVATE ${PROJECT_SOURCE_DIR}/tests/platform/child_process.cpp)
