# A small program that prepares the browser runtime path of the folder it is started from.
add_executable(cef_probe ${CMAKE_CURRENT_SOURCE_DIR}/cef_probe.cpp)
target_link_libraries(cef_probe PRIVATE browser)
target_include_directories(cef_probe PRIVATE ${PROJECT_SOURCE_DIR})
launcher_warnings(cef_probe)
if(TARGET browser_tests)
  add_dependencies(browser_tests cef_probe)
  target_compile_definitions(browser_tests PRIVATE CEF_PROBE_PATH="$<TARGET_FILE:cef_probe>")
endif()
