// The tooltip window class: a popup that keeps its tools (a window, an id, a rectangle and a
// text each) and, while a tool is activated, shows that tool's text in a small framed box just
// below the cursor (or below the tool when the cursor is elsewhere), wrapped at the maximum
// tip width and kept inside the monitor's work area. The window's title is the text shown.
// Only on the thread of the window; each window keeps its own state.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/gdiplus/gdiplus.h"
#include "platform/win_commctrl.h"

namespace platform {

class TooltipWindow {
 public:
  // Registers TOOLTIPS_CLASSW once per process.
  static void RegisterWindowClass();

 private:
  struct Tool {
    HWND hwnd = nullptr;
    UINT_PTR id = 0;
    RECT rect{};
    std::wstring text;
  };

  explicit TooltipWindow(HWND hwnd);
  static LRESULT CALLBACK WindowProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
  LRESULT HandleMessage(UINT msg, WPARAM wParam, LPARAM lParam);

  // The tool with the window and id of the record, or null.
  Tool* FindTool(const TOOLINFOW* info);
  static void CopyToolInfo(const TOOLINFOW& info, Tool* tool);
  void TrackActivate(bool activate, const TOOLINFOW* info);
  LRESULT SetDelayTime(WPARAM kind, LPARAM delay);
  LRESULT GetDelayTime(WPARAM kind) const;
  // Shows the active tool's text sized and placed anew; hides the tip when there is no
  // active tool or its text is empty.
  void Refresh();
  SIZE MeasureTip(const std::wstring& text);
  POINT PlaceTip(const Tool& tool, SIZE size) const;
  void Paint();
  const Gdiplus::Font& TipFont();

  HWND hwnd_;
  std::vector<Tool> tools_;
  int active_ = -1;  // index into tools_ while a tool is activated
  int maxTipWidth_ = -1;
  UINT delays_[4];  // by TTDT_* kind; entry 0 unused
  std::unique_ptr<Gdiplus::Font> font_;
};

}  // namespace platform
