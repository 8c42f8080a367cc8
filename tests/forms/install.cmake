# The install tests use the program's own skin archive and the demo game.
if(TARGET forms_tests)
  target_compile_definitions(forms_tests PRIVATE SKIN_ARCHIVE_PATH="${LAUNCHER_SKIN_ARCHIVE}"
                                                 DEMO_GAME_PATH="$<TARGET_FILE:demo_game>")
  add_dependencies(forms_tests demo_game)
endif()
# The road through the real main window fetches the game from the content server on loopback.
if(TARGET forms_tests)
  target_sources(forms_tests PRIVATE ${PROJECT_SOURCE_DIR}/tests/update/content_server_process.cpp)
  add_dependencies(forms_tests content_server)
  target_compile_definitions(forms_tests PRIVATE CONTENT_SERVER_PATH="$<TARGET_FILE:content_server>"
                                                 TEST_TLS_DIR="${CONTENT_SERVER_TLS_DIR}")
endif()
