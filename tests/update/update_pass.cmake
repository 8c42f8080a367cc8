# Update pass tests: a window-less launcher process that runs the update machine, which the
# tests start against the content server (and kill part-way through).
add_executable(update_pass_runner ${CMAKE_CURRENT_LIST_DIR}/update_pass_runner.cpp)
target_link_libraries(update_pass_runner PRIVATE app)
target_include_directories(update_pass_runner PRIVATE ${PROJECT_SOURCE_DIR})
launcher_warnings(update_pass_runner)
add_dependencies(update_tests update_pass_runner patch_writer)
target_compile_definitions(update_tests PRIVATE
  UPDATE_PASS_RUNNER_PATH="$<TARGET_FILE:update_pass_runner>")
target_sources(update_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR}/update_pass_fixture.cpp)
