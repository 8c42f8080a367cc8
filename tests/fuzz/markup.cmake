launcher_fuzzer(markup_fuzzer ${CMAKE_CURRENT_SOURCE_DIR}/markup_fuzzer.cpp LIBS ui_window)
