# The stand-in link opener used by the shell tests.
target_sources(platform_tests PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/stand_in_opener.cpp)
