# The program's skin archive, embedded into the launcher tests the way the program embeds it.
launcher_embed_resources(launcher_tests skin RESOURCE RESOURCES "#129" ${LAUNCHER_SKIN_ARCHIVE})
