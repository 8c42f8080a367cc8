launcher_fuzzer(command_line_fuzzer ${CMAKE_CURRENT_LIST_DIR}/command_line_fuzzer.cpp
                LIBS launcher_core platform)
