#include "ui/resources/zip_entry_path.h"

#include "base/string_util.h"

namespace ui {

std::wstring GetZipEntryPath(const std::wstring& path) {
  std::wstring text = path;
  for (wchar_t& c : text) {
    if (c == L'\\') c = L'/';
  }
  StringUtil::ReplaceAll(L"//", L"/", text);

  size_t i = 0;
  while (i < text.size()) {
    const bool segmentStart = i == 0 || text[i - 1] == L'/';
    if (!segmentStart) {
      ++i;
    } else if (text[i] == L'/') {
      text.erase(i, 1);
    } else if (text.compare(i, 2, L"./") == 0) {
      text.erase(i, 2);
    } else if (text.compare(i, 3, L"../") == 0) {
      // Fold the ".." into the segment before it, together with that segment's leading "/";
      // the "/" after the ".." stays and is dropped by the next step when it starts the text.
      size_t begin = 0;
      for (size_t k = i; k >= 3; --k) {  // looks at i - 2 down to 1
        if (text[k - 2] == L'/') {
          begin = k - 2;
          break;
        }
      }
      text.erase(begin, i + 2 - begin);
      i = begin;
    } else {
      ++i;
    }
  }
  return text;
}

}  // namespace ui
