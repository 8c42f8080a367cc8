launcher_fuzzer(relative_path_fuzzer ${CMAKE_CURRENT_LIST_DIR}/relative_path_fuzzer.cpp LIBS base)
