# The entry tests start copies of the built launcher as real processes.
if(TARGET launcher_tests AND TARGET launcher_exe)
  add_dependencies(launcher_tests launcher_exe)
  target_compile_definitions(launcher_tests PRIVATE LAUNCHER_EXE_PATH="$<TARGET_FILE:launcher_exe>")
endif()
