# Telemetry tests send their events to the content server on loopback.
target_sources(launcher_tests PRIVATE ${PROJECT_SOURCE_DIR}/tests/update/content_server_process.cpp)
add_dependencies(launcher_tests content_server)
target_compile_definitions(launcher_tests PRIVATE
  CONTENT_SERVER_PATH="$<TARGET_FILE:content_server>"
  TEST_TLS_DIR="${CONTENT_SERVER_TLS_DIR}")
