# A test-only resource table, embedded the way the program embeds its own.
launcher_embed_resources(platform_tests test
  RESOURCE TESTDATA "#7" ${CMAKE_CURRENT_SOURCE_DIR}/fixtures/resource_sample.bin
  RESOURCE FONTS "SAMPLE" ${CMAKE_CURRENT_SOURCE_DIR}/fixtures/resource_sample.bin
  # An icon file of three one-colour images (16 red, 32 green, 64 blue), and an icon
  # resource that is no icon file.
  RESOURCE ICON "#107" ${CMAKE_CURRENT_SOURCE_DIR}/fixtures/sizes.ico
  RESOURCE ICON "#109" ${CMAKE_CURRENT_SOURCE_DIR}/fixtures/resource_sample.bin)
