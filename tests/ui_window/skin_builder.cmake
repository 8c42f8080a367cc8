# The skin builder tests build real control trees.
target_link_libraries(ui_window_tests PRIVATE ui_controls)
