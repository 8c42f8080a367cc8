// The built-in tags of skin files and the control class each one makes.
#include <cwchar>
#include <memory>

#include "ui/controls/box.h"
#include "ui/controls/button.h"
#include "ui/controls/check_box.h"
#include "ui/controls/child_box.h"
#include "ui/controls/circle_progress.h"
#include "ui/controls/combo.h"
#include "ui/controls/control.h"
#include "ui/controls/hbox.h"
#include "ui/controls/hlayout.h"
#include "ui/controls/label.h"
#include "ui/controls/list_box.h"
#include "ui/controls/list_container_element.h"
#include "ui/controls/option.h"
#include "ui/controls/progress.h"
#include "ui/controls/rich_edit.h"
#include "ui/controls/scroll_bar.h"
#include "ui/controls/slider.h"
#include "ui/controls/tab_box.h"
#include "ui/controls/tile_box.h"
#include "ui/controls/tile_layout.h"
#include "ui/controls/tree_node.h"
#include "ui/controls/tree_view.h"
#include "ui/controls/vbox.h"
#include "ui/controls/virtual_list_box.h"
#include "ui/controls/vlayout.h"
#include "ui/window/skin_builder.h"

namespace ui {

namespace {

template <typename T>
std::unique_ptr<Control> Make() {
  return std::make_unique<T>();
}

// A container class over the layout class it is given.
template <typename T, typename L>
std::unique_ptr<Control> MakeOver() {
  return std::make_unique<T>(std::make_unique<L>());
}

struct TagEntry {
  const wchar_t* tag;
  std::unique_ptr<Control> (*make)();
};

constexpr TagEntry kTagTable[] = {
    {L"Control", &Make<Control>},
    {L"Box", &Make<Box>},
    {L"HBox", &Make<HBox>},
    {L"VBox", &Make<VBox>},
    {L"TileBox", &Make<TileBox>},
    {L"ChildBox", &Make<ChildBox>},
    {L"TabBox", &MakeOver<TabBox, Layout>},
    {L"HTabBox", &MakeOver<TabBox, HLayout>},
    {L"VTabBox", &MakeOver<TabBox, VLayout>},
    {L"ListBox", &MakeOver<ListBox, Layout>},
    {L"VListBox", &MakeOver<ListBox, VLayout>},
    {L"HListBox", &MakeOver<ListBox, HLayout>},
    {L"TileListBox", &MakeOver<ListBox, TileLayout>},
    {L"VirtualListBox", &Make<VirtualListBox>},
    {L"TreeView", &Make<TreeView>},
    {L"TreeNode", &Make<TreeNode>},
    {L"ListContainerElement", &Make<ListContainerElement>},
    {L"ScrollBar", &Make<ScrollBar>},
    {L"Label", &Make<Label>},
    {L"LabelBox", &Make<LabelBox>},
    {L"Button", &Make<Button>},
    {L"ButtonBox", &Make<ButtonBox>},
    {L"Option", &Make<Option>},
    {L"OptionBox", &Make<OptionBox>},
    {L"CheckBox", &Make<CheckBox>},
    {L"CheckBoxBox", &Make<CheckBoxBox>},
    {L"Progress", &Make<Progress>},
    {L"Slider", &Make<Slider>},
    {L"CircleProgress", &Make<CircleProgress>},
    {L"Combo", &Make<Combo>},
    {L"RichEdit", &Make<RichEdit>},
};

}  // namespace

std::unique_ptr<Control> SkinBuilder::CreateControlByTag(const std::wstring& tag) {
  for (const TagEntry& entry : kTagTable) {
    if (tag == entry.tag) return entry.make();
  }
  return nullptr;
}

}  // namespace ui
