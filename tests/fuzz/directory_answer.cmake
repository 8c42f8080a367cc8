launcher_fuzzer(directory_answer_fuzzer ${CMAKE_CURRENT_LIST_DIR}/directory_answer_fuzzer.cpp
                LIBS update)
