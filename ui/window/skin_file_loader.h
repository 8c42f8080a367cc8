// Loads a skin document: literal XML text (it starts with "<"), else a skin file by name below
// the resource path, read from the skin archive when it holds the file and from disk otherwise.
#pragma once

#include <string>

namespace ui {

class MarkupParser;

class SkinFileLoader {
 public:
  // False when the text or file cannot be read or parsed.
  static bool Load(const std::wstring& xml, MarkupParser& parser);
};

}  // namespace ui
