# A test-only resource table, embedded the way the program embeds its own.
launcher_embed_resources(platform_tests test
  RESOURCE TESTDATA "#7" ${CMAKE_CURRENT_SOURCE_DIR}/fixtures/resource_sample.bin
  RESOURCE FONTS "SAMPLE" ${CMAKE_CURRENT_SOURCE_DIR}/fixtures/resource_sample.bin)
