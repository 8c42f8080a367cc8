launcher_fuzzer(skin_attributes_fuzzer ${CMAKE_CURRENT_LIST_DIR}/skin_attributes_fuzzer.cpp
                LIBS ui_controls)
