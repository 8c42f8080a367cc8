# The browser tests name the scripted runtime before it is chosen.
target_sources(browser_tests PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/fake_runtime_choice.cpp)
