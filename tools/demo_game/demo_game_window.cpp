#include "tools/demo_game/demo_game_window.h"

#include <cwchar>

#include "platform/gdiplus/gdiplus.h"

namespace demo_game {
namespace {

constexpr UINT_PTR kPollTimer = 1;
constexpr UINT kPollMilliseconds = 1000;
constexpr int kWidth = 960;
constexpr int kHeight = 540;

const wchar_t* StageName(int64_t stage) {
  switch (stage) {
    case 1:
      return L"offered";
    case 2:
      return L"paused or waiting";
    case 3:
      return L"downloading";
    case 4:
      return L"finished";
    default:
      return L"none";
  }
}

std::wstring Line(const wchar_t* format, ...) {
  wchar_t buffer[160];
  va_list args;
  va_start(args, format);
  std::vswprintf(buffer, sizeof(buffer) / sizeof(buffer[0]), format, args);
  va_end(args);
  return buffer;
}

}  // namespace

bool DemoGameWindow::Create() {
  WNDCLASSW windowClass{};
  windowClass.lpfnWndProc = WindowProc;
  windowClass.lpszClassName = L"UnityWndClass";
  RegisterClassW(&windowClass);
  const std::wstring title = L"ORYX " + release_;
  window_ = CreateWindowExW(0, windowClass.lpszClassName, title.c_str(), WS_OVERLAPPEDWINDOW, 120,
                            80, kWidth, kHeight, nullptr, nullptr, nullptr, this);
  if (window_ == nullptr) return false;
  link_ = std::make_unique<LauncherLink>(window_);
  link_->Poll();
  SetTimer(window_, kPollTimer, kPollMilliseconds, nullptr);
  ShowWindow(window_, SW_SHOW);
  return true;
}

LRESULT CALLBACK DemoGameWindow::WindowProc(HWND window, UINT message, WPARAM wParam,
                                            LPARAM lParam) {
  if (message == WM_NCCREATE) {
    const auto* create = reinterpret_cast<const CREATESTRUCTW*>(lParam);
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
  }
  auto* self = reinterpret_cast<DemoGameWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  if (self == nullptr || self->window_ == nullptr) {
    return DefWindowProcW(window, message, wParam, lParam);
  }
  return self->HandleMessage(message, wParam, lParam);
}

LRESULT DemoGameWindow::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  if (link_ != nullptr && link_->TakeReply(message, wParam, lParam)) {
    InvalidateRect(window_, nullptr, FALSE);
    return 0;
  }
  switch (message) {
    case WM_TIMER:
      if (wParam == kPollTimer) link_->Poll();
      InvalidateRect(window_, nullptr, FALSE);
      return 0;
    case WM_PAINT:
      Paint();
      return 0;
    case WM_DESTROY:
      KillTimer(window_, kPollTimer);
      PostQuitMessage(0);
      return 0;
    default:
      return DefWindowProcW(window_, message, wParam, lParam);
  }
}

std::wstring DemoGameWindow::StatusLines() const {
  const PreDownloadReport& report = link_->report();
  if (!report.launcherFound) return L"Launcher: not running";
  std::wstring text = L"Launcher: connected\n";
  text += Line(L"Next version: %ls\n", StageName(report.stage));
  const double percent =
      report.totalBytes == 0 ? 0.0 : 100.0 * report.doneBytes / report.totalBytes;
  text += Line(L"Downloaded: %llu of %llu bytes (%.1f %%)\n",
               static_cast<unsigned long long>(report.doneBytes),
               static_cast<unsigned long long>(report.totalBytes), percent);
  text += Line(L"Speed: %.1f KB/s, %llu s left", report.bytesPerSecond / 1024.0,
               static_cast<unsigned long long>(report.remainingSeconds));
  return text;
}

void DemoGameWindow::Paint() {
  PAINTSTRUCT paint;
  HDC dc = BeginPaint(window_, &paint);
  RECT client;
  GetClientRect(window_, &client);
  {
    Gdiplus::Graphics graphics(dc);
    graphics.SetTextRenderingHint(Gdiplus::TextRenderingHintAntiAlias);
    const Gdiplus::Rect area(0, 0, client.right, client.bottom);
    Gdiplus::LinearGradientBrush sky(area, Gdiplus::Color(255, 18, 28, 52),
                                     Gdiplus::Color(255, 52, 38, 24),
                                     Gdiplus::LinearGradientModeVertical);
    graphics.FillRectangle(&sky, area);
    Gdiplus::SolidBrush gold(Gdiplus::Color(255, 226, 186, 98));
    Gdiplus::SolidBrush pale(Gdiplus::Color(255, 222, 226, 236));
    Gdiplus::Font titleFont(L"DejaVu Sans", 30, Gdiplus::FontStyleBold, Gdiplus::UnitPixel);
    Gdiplus::Font textFont(L"DejaVu Sans", 17, Gdiplus::FontStyleRegular, Gdiplus::UnitPixel);
    const std::wstring title = L"ORYX  \u2014  release " + release_;
    graphics.DrawString(title.c_str(), -1, &titleFont, Gdiplus::PointF(48, 48), &gold);
    const std::wstring status = StatusLines();
    graphics.DrawString(status.c_str(), -1, &textFont,
                        Gdiplus::RectF(48, 120, static_cast<Gdiplus::REAL>(client.right - 96),
                                       static_cast<Gdiplus::REAL>(client.bottom - 160)),
                        nullptr, &pale);
  }
  EndPaint(window_, &paint);
}

}  // namespace demo_game
