launcher_fuzzer(lists_fuzzer ${CMAKE_CURRENT_LIST_DIR}/lists_fuzzer.cpp LIBS launcher_core update)
