launcher_fuzzer(outside_input_fuzzer ${CMAKE_CURRENT_LIST_DIR}/outside_input_fuzzer.cpp
                LIBS launcher_core)
