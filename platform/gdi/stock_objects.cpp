/*
 * Creates each stock object on first request and registers it in the handle table, so later calls
 * return the same handle.
 */
#include "platform/gdi/stock_objects.h"

#include <cwchar>

#include "platform/gdi/dib_bitmap.h"
#include "platform/gdi/gdi_font.h"
#include "platform/gdi/handle_table.h"

namespace platform::gdi {

HGDIOBJ StockObjects::GuiFont() {
  static HGDIOBJ font = [] {
    LOGFONTW logFont{};
    logFont.lfHeight = -12;
    logFont.lfWeight = FW_NORMAL;
    logFont.lfCharSet = DEFAULT_CHARSET;
    // The zeroed logFont keeps its last character as terminator, because at most LF_FACESIZE - 1
    // characters are copied.
    std::wcsncpy(logFont.lfFaceName, L"MS Shell Dlg", LF_FACESIZE - 1);
    return HandleTable::GetInstance().Add(new GdiFont(logFont, true));
  }();
  return font;
}

HGDIOBJ StockObjects::PlaceholderBitmap() {
  static HGDIOBJ bitmap = HandleTable::GetInstance().Add(new DibBitmap(1, 1));
  return bitmap;
}

// Asking about a non-null handle may itself create the stock objects.
bool StockObjects::IsStock(HGDIOBJ object) {
  return object && (object == GuiFont() || object == PlaceholderBitmap());
}

}  // namespace platform::gdi
