# A stand-in for an installed on-screen keyboard program.
add_executable(ui_stand_in_keyboard ${CMAKE_CURRENT_SOURCE_DIR}/stand_in_keyboard.cpp)
target_link_libraries(ui_stand_in_keyboard PRIVATE platform)
launcher_warnings(ui_stand_in_keyboard)
add_dependencies(ui_window_tests ui_stand_in_keyboard)
target_compile_definitions(ui_window_tests PRIVATE
  STAND_IN_KEYBOARD_PATH="$<TARGET_FILE:ui_stand_in_keyboard>")
