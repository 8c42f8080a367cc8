# The launcher tests start copies of the built launcher as real processes.
if(TARGET browser_chromium_main_tests AND TARGET launcher_exe)
  add_dependencies(browser_chromium_main_tests launcher_exe)
  target_compile_definitions(browser_chromium_main_tests
                             PRIVATE LAUNCHER_EXE_PATH="$<TARGET_FILE:launcher_exe>")
endif()
