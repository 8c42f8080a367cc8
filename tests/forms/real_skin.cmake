# The program's own skin and the demo game, for the tests of the settings and pre-download forms.
if(TARGET forms_tests)
  target_compile_definitions(forms_tests PRIVATE
    LAUNCHER_RESOURCES_DIR="${PROJECT_SOURCE_DIR}/resources"
    DEMO_GAME_PATH="$<TARGET_FILE:demo_game>")
  add_dependencies(forms_tests demo_game)
endif()
