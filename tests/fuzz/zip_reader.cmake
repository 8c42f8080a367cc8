launcher_fuzzer(zip_reader_fuzzer ${CMAKE_CURRENT_SOURCE_DIR}/zip_reader_fuzzer.cpp LIBS ui_resources)
