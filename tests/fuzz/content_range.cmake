launcher_fuzzer(content_range_fuzzer ${CMAKE_CURRENT_LIST_DIR}/content_range_fuzzer.cpp LIBS update)
