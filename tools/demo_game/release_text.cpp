#include "tools/demo_game/release_text.h"

#include <fstream>

#include "platform/windows.h"

namespace demo_game {

std::wstring ReadReleaseText() {
  std::ifstream in("oryx_release.txt", std::ios::binary);
  std::string line;
  if (!in || !std::getline(in, line)) return L"-";
  if (!line.empty() && line.back() == '\r') line.pop_back();
  if (line.size() > 64) line.resize(64);
  const int length =
      MultiByteToWideChar(CP_UTF8, 0, line.data(), static_cast<int>(line.size()), nullptr, 0);
  std::wstring text(static_cast<size_t>(length), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, line.data(), static_cast<int>(line.size()), text.data(), length);
  return text.empty() ? L"-" : text;
}

}  // namespace demo_game
