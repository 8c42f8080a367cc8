# The modal runner tests' dialog, and a program whose owner window closes while a dialog of
# its own is open.
target_sources(ui_window_tests PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/test_dialog.cpp
                                       ${PROJECT_SOURCE_DIR}/tests/platform/child_process.cpp)
add_executable(ui_modal_owner ${CMAKE_CURRENT_SOURCE_DIR}/modal_owner.cpp)
target_link_libraries(ui_modal_owner PRIVATE ui_window)
target_include_directories(ui_modal_owner PRIVATE ${PROJECT_SOURCE_DIR})
launcher_warnings(ui_modal_owner)
add_dependencies(ui_window_tests ui_modal_owner)
target_compile_definitions(ui_window_tests PRIVATE
  MODAL_OWNER_PATH="$<TARGET_FILE:ui_modal_owner>")
