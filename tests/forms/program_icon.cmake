# The program icon, for the tests of the main window's and the tray's icons.
launcher_embed_resources(forms_tests icon
  RESOURCE ICON "#107" ${PROJECT_SOURCE_DIR}/resources/icons/launcher.ico)
