launcher_fuzzer(language_file_fuzzer ${CMAKE_CURRENT_LIST_DIR}/language_file_fuzzer.cpp
                LIBS ui_resources)
