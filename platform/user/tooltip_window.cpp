/*
 * Implements the tooltip window as a window procedure with a state object, which hangs on the
 * window's user data from WM_NCCREATE to WM_NCDESTROY. Messages edit the tools and settings or
 * choose the active tool; Refresh then measures the text, places the tip and shows it, and Paint
 * draws it when WM_PAINT comes. MeasureTip and Paint have to use the same font, format and
 * padding, or the text would not fit the measured box.
 */
#include "platform/user/tooltip_window.h"

#include <algorithm>
#include <cmath>

#include "platform/gdi/gdi.h"
#include "platform/win_monitor.h"
#include "platform/win_window.h"

namespace platform {

namespace {

// Space between the frame and the text.
constexpr int kPadding = 4;
// The tip goes this far below the cursor's hot spot, clear of the arrow.
constexpr int kCursorHeight = 20;
// In milliseconds, indexed directly by the TTDT_* kind; entry 0 only fills the gap.
constexpr UINT kDefaultDelays[4] = {0, 100, 5000, 500};  // reshow, autopop, initial
constexpr Gdiplus::ARGB kBackground = 0xFFFFFFE1;
constexpr Gdiplus::ARGB kFrame = 0xFF767676;
constexpr Gdiplus::ARGB kText = 0xFF000000;

// Guards every index into the delay arrays, and so turns away kind 0.
bool IsDelayKind(WPARAM kind) { return kind >= TTDT_RESHOW && kind <= TTDT_INITIAL; }

}  // namespace

void TooltipWindow::RegisterWindowClass() {
  // The static initializer runs once, however many calls or threads get here.
  static const bool registered = [] {
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof(wc);
    wc.lpfnWndProc = WindowProc;
    wc.lpszClassName = TOOLTIPS_CLASSW;
    return RegisterClassExW(&wc) != 0;
  }();
  (void)registered;
}

TooltipWindow::TooltipWindow(HWND hwnd) : hwnd_(hwnd) {
  std::copy(std::begin(kDefaultDelays), std::end(kDefaultDelays), delays_);
}

LRESULT CALLBACK TooltipWindow::WindowProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  auto* tooltip = reinterpret_cast<TooltipWindow*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
  // The state is made on WM_NCCREATE, the first message CreateWindowExW sends, so the later ones
  // find it.
  if (msg == WM_NCCREATE) {
    tooltip = new TooltipWindow(hwnd);
    SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(tooltip));
  }
  if (tooltip == nullptr) return DefWindowProcW(hwnd, msg, wParam, lParam);
  if (msg == WM_NCDESTROY) {
    // The pointer is cleared before the delete, so a message that still arrives goes to
    // DefWindowProcW instead of a dead object.
    SetWindowLongPtrW(hwnd, GWLP_USERDATA, 0);
    delete tooltip;
    return DefWindowProcW(hwnd, msg, wParam, lParam);
  }
  return tooltip->HandleMessage(msg, wParam, lParam);
}

LRESULT TooltipWindow::HandleMessage(UINT msg, WPARAM wParam, LPARAM lParam) {
  // Only the TTM_* messages that carry a tool record may read through this pointer; for others
  // lParam is a plain number.
  const auto* info = reinterpret_cast<const TOOLINFOW*>(lParam);
  switch (msg) {
    case TTM_ADDTOOLW:
      if (info == nullptr) return FALSE;
      // Growing the vector may move the tools. The active tool is kept as an index for that
      // reason, and Tool pointers must not be held across this.
      tools_.emplace_back();
      CopyToolInfo(*info, &tools_.back());
      return TRUE;
    case TTM_SETTOOLINFOW:
      // A record that matches no tool changes nothing.
      if (Tool* tool = FindTool(info)) {
        CopyToolInfo(*info, tool);
        Refresh();
      }
      return 0;
    case TTM_TRACKACTIVATE:
      TrackActivate(wParam != FALSE, info);
      return 0;
    case TTM_SETDELAYTIME:
      return SetDelayTime(wParam, lParam);
    case TTM_GETDELAYTIME:
      return GetDelayTime(wParam);
    case TTM_SETMAXTIPWIDTH: {
      const int previous = maxTipWidth_;
      maxTipWidth_ = static_cast<int>(lParam);
      Refresh();
      return previous;
    }
    case WM_ERASEBKGND:
      return 1;  // the paint fills the whole tip
    case WM_PAINT:
      Paint();
      return 0;
    default:
      return DefWindowProcW(hwnd_, msg, wParam, lParam);
  }
}

TooltipWindow::Tool* TooltipWindow::FindTool(const TOOLINFOW* info) {
  if (info == nullptr) return nullptr;
  for (Tool& tool : tools_) {
    // Window and id together name a tool; of two equal ones the first added is found.
    if (tool.hwnd == info->hwnd && tool.id == info->uId) return &tool;
  }
  return nullptr;
}

void TooltipWindow::CopyToolInfo(const TOOLINFOW& info, Tool* tool) {
  tool->hwnd = info.hwnd;
  tool->id = info.uId;
  tool->rect = info.rect;
  // The text is copied, so the sender's buffer is free after the message. Null becomes an empty
  // text, which Refresh hides.
  tool->text = info.lpszText != nullptr ? info.lpszText : L"";
}

void TooltipWindow::TrackActivate(bool activate, const TOOLINFOW* info) {
  // Cleared first, so that both a deactivation and an unknown tool end with the tip hidden.
  active_ = -1;
  if (activate) {
    if (const Tool* tool = FindTool(info)) active_ = static_cast<int>(tool - tools_.data());
  }
  Refresh();
}

// Only the low 16 bits of a delay are kept: 70000 is stored as 4464.
LRESULT TooltipWindow::SetDelayTime(WPARAM kind, LPARAM delay) {
  if (!IsDelayKind(kind)) return 0;
  // -1 (or any negative delay) asks for the default.
  delays_[kind] = delay < 0 ? kDefaultDelays[kind] : LOWORD(delay);
  return 0;
}

LRESULT TooltipWindow::GetDelayTime(WPARAM kind) const {
  return IsDelayKind(kind) ? delays_[kind] : 0;
}

void TooltipWindow::Refresh() {
  // The index is tested before it is used, as -1 means no active tool.
  if (active_ < 0 || tools_[active_].text.empty()) {
    ShowWindow(hwnd_, SW_HIDE);
    return;
  }
  const Tool& tool = tools_[active_];
  SetWindowTextW(hwnd_, tool.text.c_str());
  const SIZE size = MeasureTip(tool.text);
  const POINT origin = PlaceTip(tool, size);
  // SWP_NOACTIVATE leaves the activation with the window the user is working in.
  SetWindowPos(hwnd_, HWND_TOPMOST, origin.x, origin.y, size.cx, size.cy,
               SWP_NOACTIVATE | SWP_SHOWWINDOW);
  // A new text may happen to have the old size and place, so the repaint is asked for explicitly.
  InvalidateRect(hwnd_, nullptr, FALSE);
}

SIZE TooltipWindow::MeasureTip(const std::wstring& text) {
  HDC dc = GetDC(hwnd_);
  Gdiplus::RectF bounds;
  {
    // The inner block ends the Graphics object before its device context is released.
    Gdiplus::Graphics graphics(dc);
    // A width of 0 lays the text out without a limit.
    const float wrapWidth =
        maxTipWidth_ > 2 * kPadding ? static_cast<float>(maxTipWidth_ - 2 * kPadding) : 0.0f;
    const Gdiplus::StringFormat format;
    graphics.MeasureString(text.c_str(), static_cast<INT>(text.size()), &TipFont(),
                           Gdiplus::RectF(0, 0, wrapWidth, 0), &format, &bounds);
  }
  ReleaseDC(hwnd_, dc);
  // Fractions round up so that no glyph is cut: a measured width of 150.2 becomes 151, plus 8 of
  // padding, 159.
  LONG width = static_cast<LONG>(std::ceil(bounds.Width)) + 2 * kPadding;
  // Rounding up could pass the limit, so the width is capped at it.
  if (maxTipWidth_ > 2 * kPadding) width = std::min<LONG>(width, maxTipWidth_);
  return SIZE{width, static_cast<LONG>(std::ceil(bounds.Height)) + 2 * kPadding};
}

POINT TooltipWindow::PlaceTip(const Tool& tool, SIZE size) const {
  POINT topLeft{tool.rect.left, tool.rect.top};
  POINT bottomRight{tool.rect.right, tool.rect.bottom};
  // The tool's rectangle is in client coordinates, while the cursor and the monitor use screen
  // coordinates.
  ClientToScreen(tool.hwnd, &topLeft);
  ClientToScreen(tool.hwnd, &bottomRight);
  const RECT toolOnScreen{topLeft.x, topLeft.y, bottomRight.x, bottomRight.y};
  POINT cursor{};
  GetCursorPos(&cursor);
  // Below the cursor while it is over the tool, else below the tool; above it when there is
  // no room below.
  const bool overTool = PtInRect(&toolOnScreen, cursor) != FALSE;
  POINT origin = overTool ? POINT{cursor.x, cursor.y + kCursorHeight}
                          : POINT{toolOnScreen.left, toolOnScreen.bottom};
  // With the cursor at y 1010 and a tip 24 high, the tip would span 1030 to 1054; if the work area
  // ends at 1040, it moves up to 986.
  const LONG above = (overTool ? cursor.y : toolOnScreen.top) - size.cy;
  MONITORINFO monitor{};
  monitor.cbSize = sizeof(monitor);
  if (GetMonitorInfoW(MonitorFromPoint(origin, MONITOR_DEFAULTTONEAREST), &monitor)) {
    const RECT& work = monitor.rcWork;
    // The flip comes before the clamping, which alone would push the tip up over the cursor.
    if (origin.y + size.cy > work.bottom) origin.y = above;
    // The left edge is applied last, so a tip wider than the work area still shows the start of
    // its text.
    origin.x = std::max(work.left, std::min(origin.x, work.right - size.cx));
    origin.y = std::max(work.top, std::min(origin.y, work.bottom - size.cy));
  }
  return origin;
}

void TooltipWindow::Paint() {
  PAINTSTRUCT paint{};
  // BeginPaint and EndPaint run even when nothing is drawn; otherwise the window would stay
  // invalid and WM_PAINT would keep coming.
  HDC dc = BeginPaint(hwnd_, &paint);
  RECT client{};
  GetClientRect(hwnd_, &client);
  if (dc != nullptr && active_ >= 0) {
    Gdiplus::Graphics graphics(dc);
    graphics.Clear(Gdiplus::Color(kBackground));
    const Gdiplus::Pen frame{Gdiplus::Color(kFrame)};
    // The outline includes its far edges, so a client width of 100 needs 99 to keep the right line
    // inside.
    graphics.DrawRectangle(&frame, 0, 0, client.right - 1, client.bottom - 1);
    const Gdiplus::SolidBrush brush{Gdiplus::Color(kText)};
    const Gdiplus::StringFormat format;
    const std::wstring& text = tools_[active_].text;
    graphics.DrawString(
        text.c_str(), static_cast<INT>(text.size()), &TipFont(),
        Gdiplus::RectF(kPadding, kPadding, static_cast<float>(client.right - 2 * kPadding),
                       static_cast<float>(client.bottom - 2 * kPadding)),
        &format, &brush);
  }
  EndPaint(hwnd_, &paint);
}

const Gdiplus::Font& TooltipWindow::TipFont() {
  // Made on first use and kept for the life of the window; the device context is needed only to
  // construct it.
  if (!font_) {
    HDC dc = GetDC(hwnd_);
    font_ =
        std::make_unique<Gdiplus::Font>(dc, static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT)));
    ReleaseDC(hwnd_, dc);
  }
  return *font_;
}

}  // namespace platform

void InitCommonControls() { platform::TooltipWindow::RegisterWindowClass(); }
