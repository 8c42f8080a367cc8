launcher_fuzzer(resume_record_fuzzer ${CMAKE_CURRENT_LIST_DIR}/resume_record_fuzzer.cpp
                LIBS update)
