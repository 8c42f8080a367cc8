launcher_fuzzer(patch_file_fuzzer ${CMAKE_CURRENT_LIST_DIR}/patch_file_fuzzer.cpp LIBS update)
