// Skin files may be replaced by users: numbers up to the 32-bit edges and past them must lay
// out without overflow, with every control inside a bounded distance of the window.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "tests/ui_controls/scoped_dpi.h"
#include "tests/ui_window/skin_folder_fixture.h"
#include "ui/controls/box.h"
#include "ui/render/attribute_numbers.h"
#include "ui/window/skin_builder.h"

namespace ui {
namespace {

// No layout result may stray further than this from the window: far above what the clamped
// numbers can add up to, far below where 32-bit arithmetic wraps.
constexpr int64_t kBound = int64_t{1} << 30;

bool Sane(LONG value) { return std::llabs(value) <= kBound; }

// Every control's rectangle in the tree, checked against the bound.
void ExpectSaneRects(Control* control, const std::string& path) {
  const RECT rect = control->GetPos(true);
  EXPECT_TRUE(Sane(rect.left) && Sane(rect.top) && Sane(rect.right) && Sane(rect.bottom))
      << path << " at (" << rect.left << ", " << rect.top << ", " << rect.right << ", "
      << rect.bottom << ")";
  if (auto* box = dynamic_cast<Box*>(control)) {
    for (size_t i = 0; i < box->GetCount(); ++i) {
      ExpectSaneRects(box->GetItemAt(i), path + "/" + std::to_string(i));
    }
  }
}

// Replaces every "N" of the template with the number.
std::wstring WithNumber(const std::wstring& form, const std::wstring& number) {
  std::wstring out;
  for (const wchar_t c : form) {
    if (c == L'N') {
      out += number;
    } else {
      out += c;
    }
  }
  return out;
}

std::wstring Repeated(const std::wstring& element, int times) {
  std::wstring out;
  for (int i = 0; i < times; ++i) out += element;
  return out;
}

class SkinExtremeNumbersTest : public SkinFolderFixture {
 protected:
  void SetUp() override {
    SkinFolderFixture::SetUp();
    Start();
  }
};

TEST_F(SkinExtremeNumbersTest, LayoutsStayBoundedAtEveryScale) {
  struct Case {
    const char* name;
    std::wstring form;  // the skin, with N where the number goes
  };
  const Case cases[] = {
      {"row",
       L"<HBox padding=\"N,N,N,N\" childmargin=\"N\"><Control width=\"N\" height=\"N\" "
       L"margin=\"N,N,N,N\"/><Control width=\"stretch\" minwidth=\"N\" maxheight=\"N\"/>"
       L"<Control width=\"N\" maxwidth=\"N\" minheight=\"N\" valign=\"center\"/></HBox>"},
      {"column",
       L"<VBox padding=\"N,N,N,N\" childmargin=\"N\"><Control height=\"N\" width=\"N\" "
       L"margin=\"N,N,N,N\" halign=\"right\"/><Control height=\"stretch\" minheight=\"N\"/>"
       L"<Control height=\"N\" maxheight=\"N\" minwidth=\"N\" halign=\"center\"/></VBox>"},
      {"float",
       L"<Box padding=\"N,N,N,N\"><Control float=\"true\" margin=\"N,N,N,N\" width=\"N\" "
       L"height=\"N\" halign=\"center\" valign=\"bottom\"/><Control float=\"true\" "
       L"margin=\"N,N,N,N\" width=\"stretch\" height=\"stretch\" halign=\"right\"/></Box>"},
      {"content-sized nest",
       L"<VBox><HBox width=\"auto\" height=\"auto\" padding=\"N,N,N,N\" childmargin=\"N\">"
       L"<Control width=\"N\" height=\"N\" margin=\"N,N,N,N\"/><HBox width=\"auto\" "
       L"height=\"auto\" padding=\"N,N,N,N\"><Control width=\"N\" height=\"N\" "
       L"margin=\"N,N,N,N\"/></HBox></HBox></VBox>"},
      {"tiles", L"<TileBox itemsize=\"N,N\" columns=\"3\" childmargin=\"N\" padding=\"N,N,N,N\">" +
                    Repeated(L"<Control width=\"N\" height=\"N\" margin=\"N,N,N,N\"/>", 7) +
                    L"</TileBox>"},
      // Many children at the limit: the layout's running sums, not one child, would overflow.
      {"long row", L"<HBox childmargin=\"N\">" +
                       Repeated(L"<Control width=\"N\" height=\"N\" margin=\"N,0,N,0\"/>", 3000) +
                       L"</HBox>"},
      {"long content-sized column",
       L"<VBox height=\"auto\" childmargin=\"N\">" +
           Repeated(L"<Control height=\"N\" margin=\"0,N,0,N\"/>", 3000) + L"</VBox>"},
  };
  const wchar_t* numbers[] = {L"2147483647", L"-2147483648", L"99999999999999", L"-99999999999999",
                              L"1048577"};
  for (const int scale : {100, 250}) {
    ScopedDpi dpi(scale);
    for (const Case& c : cases) {
      for (const wchar_t* number : numbers) {
        SCOPED_TRACE(testing::Message() << c.name << " with " << number << " at " << scale << "%");
        Box host;
        SkinBuilder builder;
        builder.Create(L"<Window>" + WithNumber(c.form, number) + L"</Window>", nullptr, nullptr,
                       &host, nullptr);
        ASSERT_EQ(host.GetCount(), 1u);
        host.SetPos(RECT{0, 0, 240, 160});
        ExpectSaneRects(&host, "root");
      }
    }
  }
}

TEST_F(SkinExtremeNumbersTest, NumbersPastTheLimitReadAsTheLimit) {
  struct Case {
    const wchar_t* text;
    int expected;
  };
  const Case cases[] = {
      {L"2147483647", kAttributeNumberLimit},     {L"-2147483648", -kAttributeNumberLimit},
      {L"99999999999999", kAttributeNumberLimit}, {L" -1048577", -kAttributeNumberLimit},
      {L"1048576", kAttributeNumberLimit},        {L"-17", -17},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "\"" << c.text << "\"");
    EXPECT_EQ(ReadAttributeInt(c.text), c.expected);
    const RECT rect = ReadAttributeRect(std::wstring(c.text) + L",1," + c.text);
    EXPECT_EQ(rect.left, c.expected);
    EXPECT_EQ(rect.top, 1);
    EXPECT_EQ(rect.right, c.expected);
    EXPECT_EQ(rect.bottom, 0);
  }
}

}  // namespace
}  // namespace ui
