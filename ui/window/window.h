// A native top-level window of the framework with its tree of controls: it owns the window's
// device and render contexts and the root control, keeps the names, option groups and style
// classes of its controls, and deletes replaced controls once their code is off the stack.
// UI thread only.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "base/support_weak_callback.h"
#include "platform/gdi/gdi_types.h"
#include "platform/win_commctrl.h"
#include "platform/win_touch.h"
#include "platform/win_types.h"
#include "platform/win_window.h"
#include "ui/window/window_shadow.h"

namespace ui {

class Control;
class IRenderContext;
class IUIMessageFilter;

class Window : public virtual base::SupportWeakCallback {
 public:
  Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;
  ~Window() override;

  virtual std::wstring GetWindowClassName() const;
  // A system class to superclass; empty for a class of our own.
  virtual std::wstring GetSuperClassName() const;
  virtual UINT GetClassStyle() const;
  // Registers the class and creates the native window; null when either fails.
  virtual HWND Create(HWND parent, const std::wstring& title, DWORD style, DWORD exStyle,
                      bool layered, const RECT& rect);
  // Posts WM_CLOSE with the code as wParam; a window with a root first fades the root out
  // and posts it 300 ms later.
  virtual void Close(UINT code = 0);
  // Hides, or shows normally (takeFocus) or without activating.
  virtual void ShowWindow(bool show, bool takeFocus);
  // Called once the native window is gone (after WM_NCDESTROY).
  virtual void OnWindowGone(HWND hwnd);
  virtual LRESULT HandleMessage(UINT msg, WPARAM wParam, LPARAM lParam);
  // Fades the window in from alpha 0 with its root's alpha-fade player and shows the root
  // with its animations; run by the first paint after a root is attached.
  virtual void StartShowAnimation();

  // Attaches a native window: takes its DC, makes the render context, enters the window in the
  // framework's window list and sends it UIMSG_LAST_WINDOW.
  void Init(HWND hwnd);
  HWND GetHWND() const { return hwnd_; }
  HDC GetPaintDC() const { return paintDC_; }
  IRenderContext* GetRenderContext() const { return renderContext_.get(); }

  // Takes ownership of the control as the root; a previous root is reaped later. False for null.
  bool AttachRootControl(Control* control);
  Control* GetRoot() const { return root_.get(); }

  // The form's skin folder, relative to the global resource path ("\" appended).
  void SetResourcePath(const std::wstring& path);
  const std::wstring& GetResourcePath() const { return resourcePath_; }
  void SetInitSize(int cx, int cy, bool scaleByDpi);
  // Takes a size that already holds the shadow inset: the old initial size becomes the previous
  // one when both its values are set, and a window without a root is resized to it.
  void StoreInitSize(SIZE size);
  SIZE GetInitSize() const { return initSize_; }
  SIZE GetPreviousInitSize() const { return previousInitSize_; }
  // Centres over the owner, or the work area without one, keeping inside the work area.
  void CenterWindow();

  // Clears every reference of the window to a control that goes away.
  void ForgetControl(Control* control);
  // Enters the names of the control and its descendants in the name map.
  void RegisterControlNames(Control* subtree);
  Control* FindControlByName(const std::wstring& name) const;
  // FindControl visitor: the control when its name is not empty and equals the wide text that
  // data points to, ignoring case; else null.
  static Control* MatchControlName(Control* control, LPVOID name);

  // False when the control is already in the group.
  bool RegisterOptionInGroup(const std::wstring& groupName, Control* control);
  void UnregisterOptionFromGroup(const std::wstring& groupName, Control* control);
  // The members of a group, or null.
  const std::vector<Control*>* GetOptionGroup(const std::wstring& groupName) const;

  void AddClass(const std::wstring& name, const std::wstring& attributes);
  // The attribute list of a style class of this window; empty when unknown.
  std::wstring GetClassAttributes(const std::wstring& name) const;

  // The filters asked first for every message, in the order added; not owned.
  void AddMessageFilter(IUIMessageFilter* filter);
  // Removes the first entry of the filter.
  void RemoveMessageFilter(IUIMessageFilter* filter);
  const std::vector<IUIMessageFilter*>& GetMessageFilters() const { return messageFilters_; }

  // Takes ownership of a control to delete on UIMSG_REAP_CONTROLS (the caller posts it).
  void AddDelayedDestroy(Control* control);

  // Asked of the window by controls whose size or position changed.
  bool IsArrangePending() const { return arrangePending_; }
  void SetArrangePending(bool pending) { arrangePending_ = pending; }

  // Window geometry from the skin's Window element; 0 means none (or no limit).
  SIZE GetMinInfo() const { return minSize_; }
  void SetMinInfo(SIZE size) { minSize_ = size; }
  SIZE GetMaxInfo() const { return maxSize_; }
  void SetMaxInfo(SIZE size) { maxSize_ = size; }
  RECT GetEdging() const { return edging_; }
  void SetEdging(RECT edging) { edging_ = edging; }
  RECT GetSizeBox() const { return sizeBox_; }
  void SetSizeBox(RECT sizeBox) { sizeBox_ = sizeBox; }
  RECT GetAlphaFixCorner() const { return alphaFixCorner_; }
  void SetAlphaFixCorner(RECT corner) { alphaFixCorner_ = corner; }
  SIZE GetRoundCorner() const { return roundCorner_; }
  void SetRoundCorner(SIZE corner) { roundCorner_ = corner; }
  RECT GetCaptionRect() const { return caption_; }
  void SetCaptionRect(RECT caption) { caption_ = caption; }

  bool IsLayeredWindow() const { return layered_; }
  int GetWindowAlpha() const { return windowAlpha_; }
  Shadow& GetShadow() { return shadow_; }
  const Shadow& GetShadow() const { return shadow_; }
  POINT GetLastMousePos() const { return lastMousePos_; }
  HFONT GetDefaultFont() const { return defaultFont_; }
  const std::wstring& GetDefaultFontFace() const { return defaultFontFace_; }
  int GetDefaultFontSize() const { return defaultFontSize_; }  // pixels
  bool IsDefaultFontBold() const { return defaultFontBold_; }
  bool IsDefaultFontUnderline() const { return defaultFontUnderline_; }
  bool IsDefaultFontItalic() const { return defaultFontItalic_; }

  // Runs the message filters, then turns the message into events for the control tree;
  // handled tells whether the previous window procedure is still to run.
  LRESULT RouteMessage(UINT msg, WPARAM wParam, LPARAM lParam, bool& handled);
  // Moves the keyboard focus to a visible, enabled control of this window; null clears it.
  void SetFocusControl(Control* control);
  // Moves the focus to the next (or previous) visible and enabled tab stop, wrapping around.
  void FocusNextTabControl(bool forward);
  // The topmost visible, mouse-enabled control at the client point, or null.
  Control* FindControlAt(POINT point) const;
  // Updates the control under the mouse and the hover control with their leave and enter
  // events; false when the control under the mouse belongs to another window.
  bool HandleMouseEnterLeave(POINT point, WPARAM wParam, LPARAM lParam);

  Control* GetFocusControl() const { return focus_; }
  Control* GetHoverControl() const { return hover_; }
  Control* GetEventClickControl() const { return buttonDown_; }
  bool IsCaptured() const { return captured_; }
  // The tooltip popup, made on the first hover; null before.
  HWND GetTooltipWindow() const { return tooltip_; }
  void SetCaptured(bool captured) { captured_ = captured; }

 protected:
  void ReapControls();
  // Deletes this window object now or, while messages of its window are being handled on the
  // stack, once the outermost of them has returned: their handlers still use the object.
  void DeleteWhenUnwound();
  // The root's size measured from its content, within its minimum and maximum size.
  SIZE MeasureAutoSizedRoot() const;
  // Lays the tree out when asked and paints the invalid area through the render context into
  // the window's surface.
  void PaintWindow();

  HWND hwnd_ = nullptr;
  WNDPROC previousWndProc_;
  std::unique_ptr<Control> root_;
  SIZE minSize_{0, 0};
  SIZE maxSize_{0, 0};
  SIZE initSize_{0, 0};
  SIZE previousInitSize_{0, 0};
  RECT edging_{0, 0, 0, 0};
  RECT sizeBox_{0, 0, 0, 0};
  RECT alphaFixCorner_{0, 0, 0, 0};
  SIZE roundCorner_{0, 0};
  RECT caption_{0, 0, 0, 0};
  HDC paintDC_ = nullptr;
  std::unique_ptr<IRenderContext> renderContext_;
  bool layered_ = true;
  int windowAlpha_ = 255;
  bool firstShow_ = true;
  // Borrowed references into the tree, cleared by ForgetControl.
  Control* focus_ = nullptr;
  Control* underMouse_ = nullptr;
  Control* hover_ = nullptr;
  Control* buttonDown_ = nullptr;
  Control* keyDown_ = nullptr;
  Control* touch_ = nullptr;
  Control* pointer_ = nullptr;
  POINT lastMousePos_{-1, -1};
  POINT lastTouchPos_{-1, -1};
  bool arrangePending_ = false;
  bool mouseTracking_ = false;
  bool captured_ = false;
  HWND tooltip_ = nullptr;  // owned by the native window, destroyed with it
  std::wstring resourcePath_;
  HFONT defaultFont_ = nullptr;
  std::wstring defaultFontFace_;
  int defaultFontSize_ = 0;
  bool defaultFontBold_ = false;
  bool defaultFontUnderline_ = false;
  bool defaultFontItalic_ = false;
  std::map<std::wstring, std::wstring> classes_;
  std::map<std::wstring, std::vector<Control*>> optionGroups_;
  std::vector<IUIMessageFilter*> messageFilters_;
  std::vector<std::unique_ptr<Control>> delayedDestroy_;  // until reaped
  std::map<std::wstring, Control*> names_;
  Shadow shadow_;

 private:
  int messagesOnStack_ = 0;         // messages of the window being handled right now
  bool deleteWhenUnwound_ = false;  // DeleteWhenUnwound came while some were

  static LRESULT CALLBACK ClassWndProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
  static LRESULT CALLBACK ControlWndProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
  // HandleMessage, counting the messages on the stack for DeleteWhenUnwound.
  LRESULT DispatchMessageToWindow(UINT msg, WPARAM wParam, LPARAM lParam);
  bool RegisterWindowClass();
  bool RegisterSuperClass();
  void MakeDefaultFont();
  // Before painting: gives an auto-sized root its measured size, then applies the rectangles
  // of the root or of the controls that need arranging.
  void ResizeToAutoSizedRoot();
  void ArrangeTree(const RECT& client);
  // Widens a layered window's update area to the client edge where the window reaches past
  // the virtual screen, so that the part coming back into view is redrawn whole.
  void WidenAtScreenEdges(RECT& update) const;
  // The alpha that GDI drawing lost in a layered window is set back.
  void RestoreAlpha(const RECT& update);
  void Present(HDC paintDc, const RECT& update, const RECT& client);
  // FindControl visitor that enters a named control in the name map of the window in data.
  static Control* RegisterName(Control* control, LPVOID window);

  // Message routing, one step per kind of message.
  LRESULT RouteThroughFilters(UINT msg, WPARAM wParam, LPARAM lParam, bool& handled);
  void OnSize(WPARAM wParam, LPARAM lParam);
  // Drops the shadow ring of a maximised window and puts it back on restore.
  void FitShadowToSizeState(WPARAM sizeState);
  void OnKillFocus(WPARAM wParam, LPARAM lParam);
  void OnClose(WPARAM wParam, LPARAM lParam);
  bool OnSetCursor(WPARAM wParam, LPARAM lParam);
  void OnContextMenu(WPARAM wParam, LPARAM lParam);
  void OnKeyDown(WPARAM wParam, LPARAM lParam);
  void OnMouseMove(WPARAM wParam, LPARAM lParam);
  // A button press: the control under the mouse becomes the button-down control and takes the
  // mouse capture (and, when asked, the keyboard focus) before it gets the event.
  void OnButtonDown(int eventType, bool takeFocus, WPARAM wParam, LPARAM lParam);
  // Gives the window the focus, records the point in `lastPos` and lets this window's control
  // under it hold the input in `holder` with the mouse capture (and, when asked, the keyboard
  // focus); false where no control of this window is there.
  bool HoldControlAt(POINT point, POINT& lastPos, Control*& holder, bool takeFocus);
  // A release: the button-down control gets the event; keep leaves the reference set.
  void OnButtonUp(int eventType, bool keep, WPARAM wParam, LPARAM lParam);
  void OnMouseWheel(WPARAM wParam, LPARAM lParam);
  bool OnMouseHover(WPARAM wParam, LPARAM lParam);
  void OnMouseLeave();
  // The first contact of a WM_TOUCH message as touch down, move or up; the handle is closed.
  void OnTouch(WPARAM wParam, LPARAM lParam);
  void OnTouchContact(const TOUCHINPUT& contact, WPARAM wParam, LPARAM lParam);
  // A WM_POINTER* message of a touch or pen pointer; returns whether it is handled.
  bool OnPointer(UINT msg, WPARAM wParam, LPARAM lParam);
  // The event of a pointer message, sent to the pointer control; whether that control keeps
  // the message from the default processing.
  bool SendPointerEvent(int eventType, LPARAM lParam, POINT point, float pressure);

  // The tooltip: shows the control's tip text at its width (making the tooltip window on
  // first use), or hides it.
  void ShowToolTip(Control* control);
  void HideToolTip();
  // The record of the window's one tool.
  TOOLINFOW ToolInfo() const;
};

}  // namespace ui
