# The context's link tests open links through the stand-in opener of the platform tests.
target_sources(launcher_tests PRIVATE ${PROJECT_SOURCE_DIR}/tests/platform/stand_in_opener.cpp)
