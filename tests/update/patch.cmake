# The patch tests write their patches with the patch writer's library.
target_link_libraries(update_tests PRIVATE patch_writer_core)
