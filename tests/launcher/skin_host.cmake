# The launcher tests run the context with the application's skin host, as the program does.
target_sources(launcher_tests PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/skin_host_install.cpp)
