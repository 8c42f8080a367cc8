# Self-update and font tests. A stand-in launcher program runs the real replacement run as a
# second process; the test program carries four real font files as the launcher's FONTS
# resources (fonts-thai-tlwg, installed by tools/setup.sh).
add_executable(selfupdate_fake_launcher ${CMAKE_CURRENT_SOURCE_DIR}/selfupdate_fake_launcher.cpp)
target_link_libraries(selfupdate_fake_launcher PRIVATE launcher_core)
target_include_directories(selfupdate_fake_launcher PRIVATE ${PROJECT_SOURCE_DIR})
launcher_warnings(selfupdate_fake_launcher)

if(TARGET launcher_tests)
  add_dependencies(launcher_tests selfupdate_fake_launcher)
  target_compile_definitions(launcher_tests PRIVATE
    FAKE_LAUNCHER_PATH="$<TARGET_FILE:selfupdate_fake_launcher>")
  set(_tlwg /usr/share/fonts/truetype/tlwg)
  launcher_embed_resources(launcher_tests fonts
    RESOURCE FONTS "#138" ${_tlwg}/Loma.ttf
    RESOURCE FONTS "#139" ${_tlwg}/Loma-Bold.ttf
    RESOURCE FONTS "#143" ${_tlwg}/Loma-Oblique.ttf
    RESOURCE FONTS "#142" ${_tlwg}/Loma-BoldOblique.ttf)
endif()
