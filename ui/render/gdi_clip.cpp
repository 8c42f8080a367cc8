#include "ui/render/gdi_clip.h"

#include "platform/gdi/gdi.h"

namespace ui {

RECT GdiClip::ToDevice(HDC hdc, const RECT& rect) {
  POINT origin{};
  GetWindowOrgEx(hdc, &origin);
  return {rect.left - origin.x, rect.top - origin.y, rect.right - origin.x, rect.bottom - origin.y};
}

void GdiClip::Intersect(HDC hdc, HRGN region) {
  SaveDC(hdc);
  ExtSelectClipRgn(hdc, region, RGN_AND);
  DeleteObject(region);
}

void GdiClip::CreateClip(HDC hdc, const RECT& rect) {
  if (!hdc) return;
  const RECT device = ToDevice(hdc, rect);
  Intersect(hdc, CreateRectRgnIndirect(&device));
}

void GdiClip::CreateRoundClip(HDC hdc, const RECT& rect, int width, int height) {
  if (!hdc) return;
  const RECT d = ToDevice(hdc, rect);
  Intersect(hdc, CreateRoundRectRgn(d.left, d.top, d.right + 1, d.bottom + 1, width, height));
}

void GdiClip::ClearClip(HDC hdc) {
  if (hdc) RestoreDC(hdc, -1);
}

}  // namespace ui
