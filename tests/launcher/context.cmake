# A stand-in for the game program: it records its arguments and working folder.
add_executable(context_fake_game ${CMAKE_CURRENT_SOURCE_DIR}/fake_game.cpp)
add_dependencies(launcher_tests context_fake_game)
target_compile_definitions(launcher_tests PRIVATE FAKE_GAME_PATH="$<TARGET_FILE:context_fake_game>")
target_link_libraries(context_fake_game PRIVATE platform)
launcher_warnings(context_fake_game)
