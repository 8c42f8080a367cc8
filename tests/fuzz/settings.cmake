launcher_fuzzer(settings_fuzzer ${CMAKE_CURRENT_LIST_DIR}/settings_fuzzer.cpp LIBS launcher_core)
