# The skin archive (language files and the default theme), the launcher's four fonts and its
# icon, embedded into the program. The archive is zipped from the files below resources/
# whenever one of them changes (each is a configure dependency), with fixed times so that the
# same files give the same bytes. The fonts are free fonts from Debian packages (tools/setup.sh
# installs them).

file(GLOB_RECURSE _skin_files CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}
     ${CMAKE_CURRENT_SOURCE_DIR}/lang/* ${CMAKE_CURRENT_SOURCE_DIR}/themes/*)
list(SORT _skin_files)
list(TRANSFORM _skin_files PREPEND ${PROJECT_SOURCE_DIR}/ OUTPUT_VARIABLE _skin_paths)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${_skin_paths})
set(LAUNCHER_SKIN_ARCHIVE ${CMAKE_CURRENT_BINARY_DIR}/resources.zip CACHE INTERNAL
    "The skin archive zipped from resources/")
# Zipped beside the archive and put in place only when the bytes differ, so that a configure
# without skin changes does not make the programs that embed it build again.
execute_process(
  COMMAND ${CMAKE_COMMAND} -E tar cf ${LAUNCHER_SKIN_ARCHIVE}.new --format=zip --mtime=2024-01-01
          ${_skin_files}
  WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
  RESULT_VARIABLE _skin_result)
if(NOT _skin_result EQUAL 0)
  message(FATAL_ERROR "skin.cmake: zipping the skin archive failed (${_skin_result})")
endif()
file(COPY_FILE ${LAUNCHER_SKIN_ARCHIVE}.new ${LAUNCHER_SKIN_ARCHIVE} ONLY_IF_DIFFERENT)
file(REMOVE ${LAUNCHER_SKIN_ARCHIVE}.new)

# name in the launcher, Debian package, file in that package
set(_launcher_fonts
  "LomaN.ttf|fonts-tlwg-loma-ttf|/usr/share/fonts/truetype/tlwg/Loma.ttf"
  "LomaB.ttf|fonts-tlwg-loma-ttf|/usr/share/fonts/truetype/tlwg/Loma-Bold.ttf"
  "SourceHanSansCNRegular.ttf|fonts-noto-cjk|/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc"
  "SourceHanSansCNBold.ttf|fonts-noto-cjk|/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc")
foreach(_font ${_launcher_fonts})
  string(REPLACE "|" ";" _font "${_font}")
  list(GET _font 0 _name)
  list(GET _font 1 _package)
  list(GET _font 2 _source)
  if(NOT EXISTS ${_source})
    message(FATAL_ERROR "skin.cmake: ${_source} is missing; install the Debian package ${_package}")
  endif()
  configure_file(${_source} ${CMAKE_CURRENT_BINARY_DIR}/fonts/${_name} COPYONLY)
endforeach()

set(_fonts ${CMAKE_CURRENT_BINARY_DIR}/fonts)
launcher_embed_resources(resources_embedded skin
  RESOURCE RESOURCES "#129" ${LAUNCHER_SKIN_ARCHIVE}
  RESOURCE FONTS "#138" ${_fonts}/LomaN.ttf
  RESOURCE FONTS "#139" ${_fonts}/LomaB.ttf
  RESOURCE FONTS "#142" ${_fonts}/SourceHanSansCNBold.ttf
  RESOURCE FONTS "#143" ${_fonts}/SourceHanSansCNRegular.ttf
  # The window and tray icon: an icon file with the sizes 16 to 256, each drawn on its own by
  # tools/skin_art/generate.py (its images also lie beside it as PNG files).
  RESOURCE ICON "#107" ${CMAKE_CURRENT_SOURCE_DIR}/icons/launcher.ico)
