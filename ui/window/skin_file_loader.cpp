#include "ui/window/skin_file_loader.h"

#include "ui/window/global_resources.h"
#include "ui/window/markup_parser.h"

namespace ui {

bool SkinFileLoader::Load(const std::wstring& xml, MarkupParser& parser) {
  if (!xml.empty() && xml[0] == L'<') return parser.LoadFromString(xml);
  const std::wstring& resourcePath = GlobalResources::GetResourcePath();
  if (HGLOBAL block = GlobalResources::ReadZipEntryToMemory(resourcePath + xml)) {
    // The entry's own size bounds the text; a byte-order mark stays part of it on this path.
    const void* data = GlobalLock(block);
    const bool loaded =
        data && parser.LoadFromMemory(static_cast<const char*>(data), GlobalSize(block));
    GlobalUnlock(block);
    GlobalFree(block);
    return loaded;
  }
  return parser.LoadFromFile(xml, resourcePath);
}

}  // namespace ui
