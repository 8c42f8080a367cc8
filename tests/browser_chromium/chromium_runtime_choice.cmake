# These tests drive the real browser program: the Chromium runtime is named before it is chosen.
target_sources(browser_chromium_tests PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/chromium_runtime_choice.cpp)
# The test pages come from a loopback HTTP server in the test.
pkg_check_modules(CPPHTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)
target_link_libraries(browser_chromium_tests PRIVATE PkgConfig::CPPHTTPLIB)
