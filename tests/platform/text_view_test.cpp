#include "platform/textservices/text_view.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using platform::textservices::TextStyle;
using platform::textservices::TextView;

// An edit field's wrap width is its width, which a skin may make as large as it likes: one
// beyond what the layout's units hold wraps nothing instead of wrapping around to a narrow one.
TEST(TextViewTest, WrapWidthsBeyondTheLayoutUnitsDoNotWrap) {
  const std::wstring text = L"several words that fit on one line";
  TextStyle style;
  style.faceName = L"Arial";
  TextView unwrapped;
  unwrapped.Update(text, style);
  // 2^22 + 10 and 2^23 + 10 pixels are 2^32 + 10240 and 2^33 + 10240 units.
  for (const int width : {(1 << 22) + 10, (1 << 23) + 10}) {
    style.wrapWidth = width;
    TextView view;
    view.Update(text, style);
    EXPECT_EQ(view.Size().cy, unwrapped.Size().cy) << width;
  }
}

}  // namespace
