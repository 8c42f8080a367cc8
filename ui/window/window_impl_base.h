// The base of every form: a skinned window without a system caption. Its WM_CREATE builds the
// form's skin file, wraps the tree in the shadow, attaches it and wires the caption buttons;
// it answers the non-client messages itself (sizing border, caption drag area, size limits,
// rounded corners, DPI changes, maximising on other monitors). Every handler may be
// overridden. A form deletes itself once its native window is gone. UI thread only.
#pragma once

#include <string>

#include "platform/win_types.h"
#include "ui/window/ui_message_filter.h"
#include "ui/window/window.h"

namespace ui {

class Control;
struct EventArgs;

class WindowImplBase : public Window, public IUIMessageFilter {
 public:
  WindowImplBase() = default;

  std::wstring GetWindowClassName() const override = 0;
  UINT GetClassStyle() const override;
  // The window goes on as a plain window's does, then the form forgets its tree and deletes
  // itself, once the messages of its window still being handled have returned.
  void OnWindowGone(HWND hwnd) override;
  // The form's handlers first; what they leave goes through the window's routing and then to
  // the previous window procedure.
  LRESULT HandleMessage(UINT msg, WPARAM wParam, LPARAM lParam) override;

  // Called once the skin is attached: forms find and bind their controls here.
  virtual void InitWindow();
  // The window style to use: the current one without the system caption.
  virtual LONG GetStyle();
  // Makes the controls of tags the skin builder does not know; null here.
  virtual Control* CreateControl(const std::wstring& tagName);

  // The message handlers. HandleMessage sets handled before the call; a handler that leaves
  // a message to the routing clears it.
  virtual LRESULT OnClose(UINT msg, WPARAM wParam, LPARAM lParam, BOOL& handled);
  virtual LRESULT OnDestroy(UINT msg, WPARAM wParam, LPARAM lParam, BOOL& handled);
  virtual LRESULT OnNcActivate(UINT msg, WPARAM wParam, LPARAM lParam, BOOL& handled);
  virtual LRESULT OnNcCalcSize(UINT msg, WPARAM wParam, LPARAM lParam, BOOL& handled);
  virtual LRESULT OnWindowPosChanging(UINT msg, WPARAM wParam, LPARAM lParam, BOOL& handled);
  virtual LRESULT OnNcPaint(UINT msg, WPARAM wParam, LPARAM lParam, BOOL& handled);
  virtual LRESULT OnNcLButtonDbClick(UINT msg, WPARAM wParam, LPARAM lParam, BOOL& handled);
  virtual LRESULT OnNcHitTest(UINT msg, WPARAM wParam, LPARAM lParam, BOOL& handled);
  virtual LRESULT OnGetMinMaxInfo(UINT msg, WPARAM wParam, LPARAM lParam, BOOL& handled);
  virtual LRESULT OnMouseWheel(UINT msg, WPARAM wParam, LPARAM lParam, BOOL& handled);
  virtual LRESULT OnMouseHover(UINT msg, WPARAM wParam, LPARAM lParam, BOOL& handled);
  virtual LRESULT OnDpiChanged(UINT msg, WPARAM wParam, LPARAM lParam, BOOL& handled);
  virtual LRESULT OnSize(UINT msg, WPARAM wParam, LPARAM lParam, BOOL& handled);
  virtual LRESULT OnChar(UINT msg, WPARAM wParam, LPARAM lParam, BOOL& handled);
  virtual LRESULT OnSysCommand(UINT msg, WPARAM wParam, LPARAM lParam, BOOL& handled);
  virtual LRESULT OnKeyDown(UINT msg, WPARAM wParam, LPARAM lParam, BOOL& handled);
  virtual LRESULT OnKillFocus(UINT msg, WPARAM wParam, LPARAM lParam, BOOL& handled);
  virtual LRESULT OnSetFocus(UINT msg, WPARAM wParam, LPARAM lParam, BOOL& handled);
  virtual LRESULT OnLButtonDown(UINT msg, WPARAM wParam, LPARAM lParam, BOOL& handled);
  virtual LRESULT OnLButtonUp(UINT msg, WPARAM wParam, LPARAM lParam, BOOL& handled);
  virtual LRESULT OnMouseMove(UINT msg, WPARAM wParam, LPARAM lParam, BOOL& handled);

  // Restores a minimised window, shows a hidden one and brings it to the foreground.
  virtual void ActiveWindow();
  virtual void SetWindowText(const std::wstring& text);
  // The form's skin folder below the global resource path (for example "main") and its skin
  // file in that folder (for example "skin.xml").
  virtual std::wstring GetSkinFolder() = 0;
  virtual std::wstring GetSkinFile() = 0;

  // A form sees no messages as a filter; nothing registers it as one.
  LRESULT MessageHandler(UINT msg, WPARAM wParam, LPARAM lParam, bool& handled) override;

  // The click handler of the caption buttons: close, minimise, maximise or restore by the
  // sender's name. Always true.
  bool OnCaptionButtonClick(EventArgs* args);

 protected:
  ~WindowImplBase() override = default;

 private:
  // Builds and attaches the skin; -1 (no window) when it cannot be loaded.
  LRESULT OnCreate();
  // Sizes the window to a root whose width or height is measured from its content.
  void FitToAutoSizedRoot();
  void WireCaptionButtons();
  // Hides one of the maximise and restore buttons and shows the other, when both exist.
  void SwapCaptionButtons(const wchar_t* hide, const wchar_t* show);
  // The hit code of a client point against the sizing border around the reference area;
  // HTNOWHERE when the point is on no border.
  int SizingBorderHit(POINT point, const RECT& reference) const;
  bool IsInCaption(POINT point, const RECT& reference) const;
};

}  // namespace ui
