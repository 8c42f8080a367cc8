// Device contexts, object selection, saved states, window origin and device facts.
#include <cstring>

#include "platform/gdi/device_context.h"
#include "platform/gdi/dib_bitmap.h"
#include "platform/gdi/gdi.h"
#include "platform/gdi/gdi_font.h"
#include "platform/gdi/gdi_region.h"
#include "platform/gdi/handle_table.h"
#include "platform/gdi/stock_objects.h"
#include "platform/gdi/surface_dc.h"

using platform::gdi::DeviceContext;
using platform::gdi::DibBitmap;
using platform::gdi::GdiFont;
using platform::gdi::GdiObject;
using platform::gdi::GdiRegion;
using platform::gdi::HandleTable;
using platform::gdi::StockObjects;

namespace {

// Puts a bitmap into a memory DC and returns the one it replaces. Null is kept for failure, so a
// DC that held no bitmap reports the placeholder instead.
HGDIOBJ SelectBitmap(DeviceContext* dc, HGDIOBJ object) {
  if (dc->kind() != OBJ_MEMDC) return nullptr;
  DibBitmap* bitmap = nullptr;
  // Selecting the placeholder takes the current bitmap out. This makes the usual pattern of
  // selecting the old object back work, and lets DeleteObject accept the bitmap once no selection
  // is left.
  if (object != StockObjects::PlaceholderBitmap()) {
    bitmap = HandleTable::GetInstance().FindAs<DibBitmap>(object, OBJ_BITMAP);
    if (!bitmap) return nullptr;
    // A bitmap can be selected into one memory DC at a time.
    if (bitmap->selections > 0 && bitmap != dc->bitmap()) return nullptr;
  }
  DibBitmap* previous = dc->SelectBitmap(bitmap);
  return previous ? static_cast<HGDIOBJ>(previous) : StockObjects::PlaceholderBitmap();
}

}  // namespace

namespace platform {

// Wraps an existing surface in a DC registered in the handle table. A null surface gives a null
// handle.
HDC CreateSurfaceDC(Surface* surface) {
  if (!surface) return nullptr;
  return static_cast<HDC>(gdi::HandleTable::GetInstance().Add(new gdi::DeviceContext(surface)));
}

void ReleaseSurfaceDC(HDC hdc) {
  // The check keeps a handle of another kind, such as a font, from being deleted through this
  // call.
  if (DeviceContext::FromHandle(hdc)) gdi::HandleTable::GetInstance().Delete(hdc);
}

}  // namespace platform

// The reference DC is ignored, because there is just one pixel format to be compatible with.
HDC CreateCompatibleDC(HDC) {
  return static_cast<HDC>(HandleTable::GetInstance().Add(new DeviceContext()));
}

BOOL DeleteDC(HDC hdc) {
  DeviceContext* dc = DeviceContext::FromHandle(hdc);
  // Only memory DCs can be deleted here; ReleaseSurfaceDC has no such restriction on the kind.
  if (!dc || dc->kind() != OBJ_MEMDC) return FALSE;
  return HandleTable::GetInstance().Delete(hdc) ? TRUE : FALSE;
}

// The meaning of the result depends on the kind of object: the previous bitmap or font, or for a
// region a number. Null means failure in each case.
HGDIOBJ SelectObject(HDC hdc, HGDIOBJ object) {
  DeviceContext* dc = DeviceContext::FromHandle(hdc);
  GdiObject* selected = HandleTable::GetInstance().Find(object);
  if (!dc || !selected) return nullptr;
  switch (selected->kind()) {
    case OBJ_BITMAP:
      return SelectBitmap(dc, object);
    case OBJ_FONT: {
      HFONT previous = dc->font();
      dc->set_font(static_cast<HFONT>(object));
      // A DC with no font set reports the stock GUI font, so the caller gets something it can
      // select back.
      return previous ? static_cast<HGDIOBJ>(previous) : StockObjects::GuiFont();
    }
    case OBJ_REGION:
      // The region kind travels inside the handle: SIMPLEREGION comes back as the value 2, and
      // ERROR, being 0, as null. Such a result must not be used as an object. The DC copies the
      // region, so the caller keeps its own.
      return reinterpret_cast<HGDIOBJ>(
          static_cast<LONG_PTR>(SelectClipRgn(hdc, static_cast<HRGN>(object))));
    default:
      return nullptr;
  }
}

HGDIOBJ GetCurrentObject(HDC hdc, UINT kind) {
  DeviceContext* dc = DeviceContext::FromHandle(hdc);
  if (!dc) return nullptr;
  if (kind == OBJ_BITMAP) {
    return dc->bitmap() ? static_cast<HGDIOBJ>(dc->bitmap()) : StockObjects::PlaceholderBitmap();
  }
  if (kind == OBJ_FONT)
    return dc->font() ? static_cast<HGDIOBJ>(dc->font()) : StockObjects::GuiFont();
  return nullptr;
}

// A result of 0 means that the handle is no DC.
int SaveDC(HDC hdc) {
  DeviceContext* dc = DeviceContext::FromHandle(hdc);
  return dc ? dc->Save() : 0;
}

BOOL RestoreDC(HDC hdc, int savedDc) {
  DeviceContext* dc = DeviceContext::FromHandle(hdc);
  return dc && dc->Restore(savedDc) ? TRUE : FALSE;
}

BOOL SetWindowOrgEx(HDC hdc, int x, int y, LPPOINT previous) {
  DeviceContext* dc = DeviceContext::FromHandle(hdc);
  if (!dc) return FALSE;
  // The old origin must be stored before the new one is set.
  if (previous) *previous = dc->origin();
  dc->set_origin({x, y});
  return TRUE;
}

BOOL GetWindowOrgEx(HDC hdc, LPPOINT origin) {
  DeviceContext* dc = DeviceContext::FromHandle(hdc);
  if (!dc || !origin) return FALSE;
  *origin = dc->origin();
  return TRUE;
}

BOOL OffsetWindowOrgEx(HDC hdc, int dx, int dy, LPPOINT previous) {
  DeviceContext* dc = DeviceContext::FromHandle(hdc);
  if (!dc) return FALSE;
  // The old origin serves both the output and the sum: (10, 5) moved by (3, -2) reports (10, 5)
  // and sets (13, 3).
  const POINT old = dc->origin();
  if (previous) *previous = old;
  dc->set_origin({old.x + dx, old.y + dy});
  return TRUE;
}

int SetStretchBltMode(HDC hdc, int mode) {
  DeviceContext* dc = DeviceContext::FromHandle(hdc);
  // Valid modes run from 1 to 4, which leaves 0 free to signal failure.
  if (!dc || mode < BLACKONWHITE || mode > HALFTONE) return 0;
  const int previous = dc->stretch_mode();
  dc->set_stretch_mode(mode);
  return previous;
}

int GetStretchBltMode(HDC hdc) {
  DeviceContext* dc = DeviceContext::FromHandle(hdc);
  return dc ? dc->stretch_mode() : 0;
}

int GetDeviceCaps(HDC hdc, int index) {
  DeviceContext* dc = DeviceContext::FromHandle(hdc);
  if (!dc) return 0;
  const platform::Surface* target = dc->target();
  switch (index) {
    case LOGPIXELSX:
    case LOGPIXELSY:
      return 96;  // drawing is in pixels; scaling is the UI's own
    case BITSPIXEL:
      return 32;
    case HORZRES:
      // A DC without pixels has a size of zero.
      return target ? target->width() : 0;
    case VERTRES:
      return target ? target->height() : 0;
    default:
      return 0;
  }
}

// Stock objects report success but stay alive. DCs are refused because they have their own calls,
// and a bitmap is refused while a DC still has it selected, as that DC would be left drawing on
// freed pixels.
BOOL DeleteObject(HGDIOBJ object) {
  if (StockObjects::IsStock(object)) return TRUE;
  GdiObject* found = HandleTable::GetInstance().Find(object);
  if (!found || found->kind() == OBJ_DC || found->kind() == OBJ_MEMDC) return FALSE;
  if (found->kind() == OBJ_BITMAP && static_cast<DibBitmap*>(found)->selections > 0) return FALSE;
  return HandleTable::GetInstance().Delete(object) ? TRUE : FALSE;
}

// A null buffer asks for the size needed. A buffer that is too small gets nothing written and the
// result is 0; larger ones are filled only up to the structure's size.
int GetObjectW(HGDIOBJ object, int size, LPVOID buffer) {
  GdiObject* found = HandleTable::GetInstance().Find(object);
  if (!found) return 0;
  if (found->kind() == OBJ_BITMAP) {
    if (!buffer) return sizeof(BITMAP);
    if (size < static_cast<int>(sizeof(BITMAP))) return 0;
    static_cast<DibBitmap*>(found)->Describe(static_cast<BITMAP*>(buffer));
    return sizeof(BITMAP);
  }
  if (found->kind() == OBJ_FONT) {
    if (!buffer) return sizeof(LOGFONTW);
    if (size < static_cast<int>(sizeof(LOGFONTW))) return 0;
    std::memcpy(buffer, &static_cast<GdiFont*>(found)->logFont(), sizeof(LOGFONTW));
    return sizeof(LOGFONTW);
  }
  return 0;
}

DWORD GetObjectType(HGDIOBJ object) {
  GdiObject* found = HandleTable::GetInstance().Find(object);
  return found ? found->kind() : 0;
}

// The GUI font is the one stock object offered; other requests give null.
HGDIOBJ GetStockObject(int which) {
  return which == DEFAULT_GUI_FONT ? StockObjects::GuiFont() : nullptr;
}

HBITMAP CreateDIBSection(HDC, const BITMAPINFO* info, UINT usage, void** bits, HANDLE section,
                         DWORD offset) {
  // Cleared first, so that the caller sees a null pixel pointer on every failure below.
  if (bits) *bits = nullptr;
  if (!info || usage != DIB_RGB_COLORS || section || offset) return nullptr;
  const BITMAPINFOHEADER& header = info->bmiHeader;
  if (header.biSize < sizeof(BITMAPINFOHEADER) || header.biBitCount != 32 ||
      header.biCompression != BI_RGB || header.biPlanes != 1 || header.biWidth <= 0 ||
      header.biHeight >= 0) {
    return nullptr;
  }
  // Guard against sizes whose byte count would not fit the surface's int stride arithmetic.
  const int64_t height = -static_cast<int64_t>(header.biHeight);
  // A side of 32768 passes and 32769 does not, so a row takes at most 32768 * 4 = 131072 bytes.
  // The height is widened before negation because the most negative LONG has no positive
  // counterpart.
  if (header.biWidth > (1 << 15) || height > (1 << 15)) return nullptr;
  auto* bitmap = new DibBitmap(header.biWidth, static_cast<int>(height));
  // The caller draws straight into the bitmap's own pixels, so this pointer is valid only as long
  // as the bitmap lives.
  if (bits) *bits = bitmap->pixels().data();
  return static_cast<HBITMAP>(HandleTable::GetInstance().Add(bitmap));
}

HFONT CreateFontIndirectW(const LOGFONTW* font) {
  if (!font) return nullptr;
  LOGFONTW copy = *font;
  // A name that fills all 32 characters has no terminator. Ending it at index 31 costs its last
  // character but keeps later reads inside the array.
  copy.lfFaceName[LF_FACESIZE - 1] = L'\0';
  return static_cast<HFONT>(HandleTable::GetInstance().Add(new GdiFont(copy)));
}
