# The game's stand-in for the main window's message tests.
add_executable(forms_game_peer ${CMAKE_CURRENT_LIST_DIR}/game_peer.cpp)
target_link_libraries(forms_game_peer PRIVATE platform)
target_include_directories(forms_game_peer PRIVATE ${PROJECT_SOURCE_DIR})
launcher_warnings(forms_game_peer)
add_dependencies(forms_tests forms_game_peer)
target_compile_definitions(forms_tests PRIVATE FORMS_GAME_PEER_PATH="$<TARGET_FILE:forms_game_peer>")
target_sources(forms_tests PRIVATE ${PROJECT_SOURCE_DIR}/tests/platform/child_process.cpp)
