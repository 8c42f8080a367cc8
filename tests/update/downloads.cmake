# Download tests: the content server they start, its test certificates, the helper process that
# the resume test kills, and the shared fixture sources.
target_sources(update_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/content_server_process.cpp
  ${CMAKE_CURRENT_LIST_DIR}/download_fixture.cpp)
add_dependencies(update_tests content_server content_server_tls download_resume_helper)

add_executable(download_resume_helper ${CMAKE_CURRENT_LIST_DIR}/download_resume_helper.cpp)
target_link_libraries(download_resume_helper PRIVATE update)
target_include_directories(download_resume_helper PRIVATE ${PROJECT_SOURCE_DIR})
launcher_warnings(download_resume_helper)

target_compile_definitions(update_tests PRIVATE
  CONTENT_SERVER_PATH="$<TARGET_FILE:content_server>"
  DOWNLOAD_RESUME_HELPER_PATH="$<TARGET_FILE:download_resume_helper>"
  TEST_TLS_DIR="${CONTENT_SERVER_TLS_DIR}")
