# The install tests use the program's own skin archive and the demo game.
if(TARGET forms_tests)
  target_compile_definitions(forms_tests PRIVATE SKIN_ARCHIVE_PATH="${LAUNCHER_SKIN_ARCHIVE}"
                                                 DEMO_GAME_PATH="$<TARGET_FILE:demo_game>")
  add_dependencies(forms_tests demo_game)
endif()
