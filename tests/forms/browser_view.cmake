# The main window's browser view is tested over the scripted runtime, with the stand-in opener.
target_sources(forms_tests PRIVATE ${PROJECT_SOURCE_DIR}/tests/browser/fake_runtime_choice.cpp
                                   ${PROJECT_SOURCE_DIR}/tests/platform/stand_in_opener.cpp)
