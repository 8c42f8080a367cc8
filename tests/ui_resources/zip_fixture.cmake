# The zip tests describe fixture entries with designated initializers and leave the fields they
# do not care about at their defaults; g++ 12 warns about that, which is not a fault here.
target_compile_options(ui_resources_tests PRIVATE -Wno-missing-field-initializers)
