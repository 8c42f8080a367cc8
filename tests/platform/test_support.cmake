# Shared helpers of the platform tests (not tests themselves).
target_sources(platform_tests PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/test_window.cpp
                                      ${CMAKE_CURRENT_SOURCE_DIR}/child_process.cpp)
