// The folder of fonts that belong to the desktop user: what the launcher's code calls the
// fonts folder. Fontconfig's default configuration reads it, so a font file placed there is
// found by every program started afterwards; AddUserFont makes this process see it at once.
#pragma once

#include <string>

namespace platform {

// $XDG_DATA_HOME/fonts when $XDG_DATA_HOME is an absolute path, else ~/.local/share/fonts.
// Read on every call, without a trailing separator; the folder may not exist yet.
std::string UserFontFolder();

// Adds the font file to this process's fontconfig configuration, so that text drawn from now
// on finds its faces. False when fontconfig cannot read the file as a font. Any thread, before
// the drawing back end lays out text with the face.
bool AddUserFont(const std::string& file);

}  // namespace platform
