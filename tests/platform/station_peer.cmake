# The second process of the window-station and named-object tests.
add_executable(platform_station_peer ${CMAKE_CURRENT_SOURCE_DIR}/station_peer.cpp)
target_link_libraries(platform_station_peer PRIVATE platform)
launcher_warnings(platform_station_peer)
add_dependencies(platform_tests platform_station_peer)
target_compile_definitions(platform_tests PRIVATE
  STATION_PEER_PATH="$<TARGET_FILE:platform_station_peer>")
