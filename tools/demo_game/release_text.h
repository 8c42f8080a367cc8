// The demo game's release text: the first line of "oryx_release.txt" in the game's folder (the
// demo content writes one per published version), or a dash when the file is missing.
#pragma once

#include <string>

namespace demo_game {

std::wstring ReadReleaseText();

}  // namespace demo_game
