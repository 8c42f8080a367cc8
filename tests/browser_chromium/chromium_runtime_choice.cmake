# These tests drive the real browser program: the Chromium runtime is named before it is chosen.
target_sources(browser_chromium_tests PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/chromium_runtime_choice.cpp)
