// The built-in tags of skin files and the control class each one makes.
#include <cwchar>
#include <memory>

#include "ui/controls/box.h"
#include "ui/controls/button.h"
#include "ui/controls/check_box.h"
#include "ui/controls/child_box.h"
#include "ui/controls/control.h"
#include "ui/controls/hbox.h"
#include "ui/controls/hlayout.h"
#include "ui/controls/label.h"
#include "ui/controls/option.h"
#include "ui/controls/scroll_bar.h"
#include "ui/controls/tab_box.h"
#include "ui/controls/tile_box.h"
#include "ui/controls/vbox.h"
#include "ui/controls/vlayout.h"
#include "ui/window/skin_builder.h"

namespace ui {

namespace {

template <typename T>
Control* Make() {
  return new T();
}

template <typename L>
Control* MakeTabBox() {
  return new TabBox(std::make_unique<L>());
}

struct TagEntry {
  const wchar_t* tag;
  Control* (*make)();
};

constexpr TagEntry kTagTable[] = {
    {L"Control", &Make<Control>},
    {L"Box", &Make<Box>},
    {L"HBox", &Make<HBox>},
    {L"VBox", &Make<VBox>},
    {L"TileBox", &Make<TileBox>},
    {L"ChildBox", &Make<ChildBox>},
    {L"TabBox", &MakeTabBox<Layout>},
    {L"HTabBox", &MakeTabBox<HLayout>},
    {L"VTabBox", &MakeTabBox<VLayout>},
    {L"ScrollBar", &Make<ScrollBar>},
    {L"Label", &Make<Label>},
    {L"LabelBox", &Make<LabelBox>},
    {L"Button", &Make<Button>},
    {L"ButtonBox", &Make<ButtonBox>},
    {L"Option", &Make<Option>},
    {L"OptionBox", &Make<OptionBox>},
    {L"CheckBox", &Make<CheckBox>},
    {L"CheckBoxBox", &Make<CheckBoxBox>},
};

}  // namespace

Control* SkinBuilder::CreateControlByTag(const std::wstring& tag) {
  for (const TagEntry& entry : kTagTable) {
    if (tag == entry.tag) return entry.make();
  }
  return nullptr;
}

}  // namespace ui
