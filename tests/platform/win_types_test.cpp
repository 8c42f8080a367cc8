#include "platform/win_types.h"

#include <gtest/gtest.h>

// The message parameters and colour helpers carry values across the window layer and
// between processes: their packing must match what the system's code expects.
TEST(WinTypes, ParameterPackingMatchesWindowsLayout) {
  static_assert(sizeof(WPARAM) == 8 && sizeof(LPARAM) == 8 && sizeof(LONG) == 4);
  const LPARAM lp = MAKELPARAM(-5, 300);
  EXPECT_EQ(GET_X_LPARAM(lp), -5);
  EXPECT_EQ(GET_Y_LPARAM(lp), 300);
  EXPECT_EQ(LOWORD(0x12345678u), 0x5678);
  EXPECT_EQ(HIWORD(0x12345678u), 0x1234);
  const COLORREF c = RGB(0x11, 0x22, 0x33);
  EXPECT_EQ(c, 0x00332211u);
  EXPECT_EQ(GetRValue(c), 0x11);
  EXPECT_EQ(GetGValue(c), 0x22);
  EXPECT_EQ(GetBValue(c), 0x33);
}
