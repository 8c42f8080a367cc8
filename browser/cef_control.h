// The browser control whose browser renders off-screen: the handler's frames are copied into
// bitmaps of the control and painted like any other content, and the host window's mouse,
// wheel, key and capture messages become the runtime's input events. UI thread only.
#pragma once

#include "browser/bitmap_dc.h"
#include "browser/cef_control_base.h"
#include "ui/window/ui_message_filter.h"

namespace comp {

class CefControl : public CefControlBase, public ui::IUIMessageFilter {
 public:
  CefControl();
  ~CefControl() override;

  // The page may be transparent; given to the runtime when the browser is made.
  void SetTransparent(bool transparent) { transparent_ = transparent; }

  void SetWindow(ui::Window* window, ui::Box* parent, bool init) override;
  void Init() override;
  void SetPos(RECT rect) override;
  void SetVisibleAnimated(bool visible) override;
  void SetInheritedVisible(bool visible) override;
  void Paint(ui::IRenderContext* context, const RECT& dirty) override;

  bool OpenDevTools(ui::Control* view) override;
  void CreateBrowser() override;

  LRESULT MessageHandler(UINT msg, WPARAM wParam, LPARAM lParam, bool& handled) override;

  void OnPaint(CefRefPtr<CefBrowser> browser, cef_paint_element_type_t type,
               const std::vector<CefRect>& dirtyRects,
               const std::shared_ptr<const FrameBuffer>& frame) override;
  void OnPopupShow(CefRefPtr<CefBrowser> browser, bool show) override;
  void OnPopupSize(CefRefPtr<CefBrowser> browser, const CefRect& rect) override;

  const BitmapDC& view_dc() const { return view_dc_; }
  const BitmapDC& popup_dc() const { return popup_dc_; }
  const CefRect& popup_rect() const { return popup_rect_; }

 protected:
  void HandleMessage(ui::EventArgs& event) override;

 private:
  // Makes `bitmap` fit the frame (again when it failed before) and copies the pixels into it.
  void CopyFrame(BitmapDC& bitmap, const FrameBuffer& frame);
  // The mouse message's point relative to the control, with the mouse modifiers.
  CefMouseEvent MouseEventAt(POINT point, WPARAM wParam) const;
  void HandleMouse(UINT msg, WPARAM wParam, POINT point, bool& handled);
  void HandleWheel(WPARAM wParam, LPARAM lParam, bool& handled);
  void SendKey(UINT msg, WPARAM wParam, LPARAM lParam);

  BitmapDC view_dc_;
  BitmapDC popup_dc_;
  CefRect popup_rect_;
  bool transparent_ = false;
};

}  // namespace comp
