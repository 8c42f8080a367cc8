// UpdateLayeredWindow over the window's memory surface.
#include "platform/gdi/gdi.h"
#include "platform/user/window_internal.h"
#include "platform/win_error.h"
#include "platform/win_window.h"

namespace {

// Sets an area of a DC to fully transparent by copying from a zeroed bitmap.
void ClearToTransparent(HDC dc, int width, int height) {
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(info.bmiHeader);
  info.bmiHeader.biWidth = width;
  info.bmiHeader.biHeight = -height;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  HBITMAP bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  HDC memory = CreateCompatibleDC(nullptr);
  HGDIOBJ previous = SelectObject(memory, bitmap);
  BitBlt(dc, 0, 0, width, height, memory, 0, 0, SRCCOPY);
  SelectObject(memory, previous);
  DeleteDC(memory);
  DeleteObject(bitmap);
}

}  // namespace

BOOL UpdateLayeredWindow(HWND hwnd, HDC /*screenDc*/, const POINT* destination, const SIZE* size,
                         HDC source, const POINT* sourcePoint, COLORREF /*colorKey*/,
                         const BLENDFUNCTION* blend, DWORD flags) {
  const bool layered = (GetWindowLongW(hwnd, GWL_EXSTYLE) & WS_EX_LAYERED) != 0;
  const bool supported = flags == ULW_ALPHA && blend != nullptr && blend->BlendOp == AC_SRC_OVER &&
                         (blend->AlphaFormat & AC_SRC_ALPHA);
  if (!platform::IsOwnThreadWindow(hwnd) || !layered || !supported) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  if (destination != nullptr || size != nullptr) {
    UINT move = SWP_NOZORDER | SWP_NOACTIVATE;
    if (destination == nullptr) move |= SWP_NOMOVE;
    if (size == nullptr) move |= SWP_NOSIZE;
    SetWindowPos(hwnd, nullptr, destination ? destination->x : 0, destination ? destination->y : 0,
                 size ? size->cx : 0, size ? size->cy : 0, move);
  }
  if (source == nullptr) return TRUE;
  RECT client{};
  GetClientRect(hwnd, &client);
  const POINT from = sourcePoint != nullptr ? *sourcePoint : POINT{0, 0};
  HDC dc = GetDC(hwnd);
  if (dc == nullptr) return FALSE;
  BOOL drawn = FALSE;
  if (blend->SourceConstantAlpha == 255) {
    drawn = BitBlt(dc, 0, 0, client.right, client.bottom, source, from.x, from.y, SRCCOPY);
  } else {
    ClearToTransparent(dc, client.right, client.bottom);
    drawn = AlphaBlend(dc, 0, 0, client.right, client.bottom, source, from.x, from.y, client.right,
                       client.bottom, *blend);
  }
  ReleaseDC(hwnd, dc);
  return drawn;
}
