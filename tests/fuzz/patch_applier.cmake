launcher_fuzzer(patch_applier_fuzzer ${CMAKE_CURRENT_LIST_DIR}/patch_applier_fuzzer.cpp LIBS update)
