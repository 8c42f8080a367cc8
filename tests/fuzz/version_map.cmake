launcher_fuzzer(version_map_fuzzer ${CMAKE_CURRENT_LIST_DIR}/version_map_fuzzer.cpp LIBS update)
