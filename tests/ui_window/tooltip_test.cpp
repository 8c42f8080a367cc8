// The hover tooltip of a framework window: a resting mouse shows the control's tip text at the
// control's tip width in a popup owned by the window; leaving the control or the window hides it.
#include <gtest/gtest.h>

#include <string>

#include "platform/window_surface.h"
#include "platform/windows.h"
#include "tests/ui_window/routed_window.h"

namespace ui {
namespace {

class TooltipTest : public RoutedWindow {
 protected:
  void SetUp() override {
    InitCommonControls();
    RoutedWindow::SetUp();
    a_->recordHover = true;
    b_->recordHover = true;
  }
  HWND tip() const { return window_.GetTooltipWindow(); }
  bool TipShown() const { return tip() != nullptr && IsWindowVisible(tip()); }
  std::wstring TipText() const {
    wchar_t text[256] = {};
    GetWindowTextW(tip(), text, 256);
    return text;
  }
  RECT TipRect() const {
    RECT rect{};
    GetWindowRect(tip(), &rect);
    return rect;
  }
  // Moves the mouse to the client point and waits until it has rested there.
  void RestAt(int x, int y) {
    Post(WM_MOUSEMOVE, 0, MAKELPARAM(x, y));
    ASSERT_TRUE(PumpUntil([&] { return TakeTrace().find(":17") != std::string::npos; }));
  }
};

// Whether any pixel of the window is dark, as text on the tip's light background is.
bool HasDarkPixel(HWND hwnd) {
  platform::Surface surface;
  if (!platform::CopyWindowSurface(hwnd, &surface)) return false;
  for (int y = 0; y < surface.height(); ++y) {
    for (int x = 0; x < surface.width(); ++x) {
      if ((surface.PixelAt(x, y) & 0xFF) < 0x40) return true;
    }
  }
  return false;
}

TEST_F(TooltipTest, ARestingMouseShowsTheTipNearTheControlAndLeavingHidesIt) {
  a_->SetToolTipText(L"Alpha tip");
  RestAt(10, 10);
  ASSERT_TRUE(TipShown());
  EXPECT_EQ(TipText(), L"Alpha tip");
  EXPECT_EQ(GetWindow(tip(), GW_OWNER), hwnd());
  EXPECT_EQ(SendMessageW(tip(), TTM_GETDELAYTIME, TTDT_INITIAL, 0), 200);
  // Just below the cursor, which rests at 110, 110 on the screen.
  const RECT shown = TipRect();
  EXPECT_GE(shown.left, 100);
  EXPECT_LT(shown.left, 200);
  EXPECT_GT(shown.top, 110);
  EXPECT_LT(shown.top, 150);
  PumpMessages();  // the tip's paint
  EXPECT_TRUE(HasDarkPixel(tip()));

  // On to a control without a tip text: the tip goes at once, and its hover shows nothing.
  const HWND first = tip();
  Post(WM_MOUSEMOVE, 0, MAKELPARAM(150, 10));
  EXPECT_FALSE(TipShown());
  ASSERT_TRUE(PumpUntil([&] { return TakeTrace().find("B:17") != std::string::npos; }));
  EXPECT_FALSE(TipShown());

  // Back on the control the same tip window shows again; leaving the window hides it.
  RestAt(20, 20);
  EXPECT_EQ(tip(), first);
  EXPECT_TRUE(TipShown());
  Post(WM_MOUSEMOVE, 0, MAKELPARAM(21, 21));  // tracking again, so the leave comes through
  Post(WM_MOUSELEAVE, 0, 0);
  EXPECT_FALSE(TipShown());
  EXPECT_EQ(TakeTrace(), "A:14 A:16") << "the leave reaches the hover control";
  EXPECT_EQ(window_.GetHoverControl(), nullptr);
}

TEST_F(TooltipTest, TheTipWrapsAtTheControlsTipWidth) {
  const std::wstring text = L"A tip text long enough to need several lines when narrow";
  a_->SetToolTipText(text);
  b_->SetToolTipText(text);
  b_->SetToolTipWidth(90);
  RestAt(10, 10);
  ASSERT_TRUE(TipShown());
  const RECT wide = TipRect();
  EXPECT_LE(wide.right - wide.left, 300);
  RestAt(150, 10);
  ASSERT_TRUE(TipShown());
  EXPECT_EQ(TipText(), text);
  const RECT narrow = TipRect();
  EXPECT_LE(narrow.right - narrow.left, 90);
  EXPECT_GT(narrow.bottom - narrow.top, wide.bottom - wide.top);
}

TEST_F(TooltipTest, AHoverOverNoControlShowsNothingAndIsNotHandled) {
  bool handled = true;
  window_.RouteMessage(WM_MOUSEHOVER, 0, MAKELPARAM(500, 500), handled);
  EXPECT_FALSE(handled);
  EXPECT_EQ(tip(), nullptr);
  a_->SetToolTipText(L"tip");
  window_.RouteMessage(WM_MOUSEHOVER, 0, MAKELPARAM(10, 10), handled);
  EXPECT_TRUE(handled);
  EXPECT_TRUE(TipShown());
}

TEST_F(TooltipTest, AControlRemovedByItsHoverHandlerShowsNoTip) {
  a_->SetToolTipText(L"gone");
  a_->GetCodeEventHandlers()[kEventMouseHover].push_back([this](EventArgs*) {
    root_->Discard(a_);
    return true;
  });
  Post(WM_MOUSEMOVE, 0, MAKELPARAM(10, 10));
  bool handled = false;
  window_.RouteMessage(WM_MOUSEHOVER, 0, MAKELPARAM(10, 10), handled);
  EXPECT_TRUE(handled);
  EXPECT_FALSE(TipShown());
}

}  // namespace
}  // namespace ui
