launcher_fuzzer(image_decoder_fuzzer ${CMAKE_CURRENT_LIST_DIR}/image_decoder_fuzzer.cpp
                LIBS ui_render)
