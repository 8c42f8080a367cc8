/*
 * Builds small skins from literal XML, theme files and archive entries, and checks the controls,
 * window settings and global resources that come out. Many tests run a table of cases with a new
 * SkinBuilder for each row and compare child names in order. The first fixture starts the skin
 * folder and clears the process-wide create callback after each test; the second, derived from it,
 * applies attributes of the Window element to native windows. GlobalResources is reached through
 * static calls, so entries made by one case can be seen by a later one, and tests therefore use
 * distinct class and colour names.
 */
#include "ui/window/skin_builder.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "tests/ui_window/plain_window.h"
#include "tests/ui_window/skin_folder_fixture.h"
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
#include "ui/controls/virtual_layout.h"
#include "ui/controls/virtual_list_box.h"
#include "ui/controls/vlayout.h"
#include "ui/resources/lang_string_table.h"
#include "ui/window/dpi_scale.h"
#include "ui/window/event_args.h"
#include "ui/window/event_type_name.h"
#include "ui/window/global_resources.h"

namespace ui {
namespace {

// A control that reports its deletion.
class WatchedControl : public Box {
 public:
  explicit WatchedControl(int* deletions) : deletions_(deletions) {}
  // Counting in the destructor shows the deletion even where the builder held the only pointer to
  // the control.
  ~WatchedControl() override { ++*deletions_; }

 private:
  // Borrowed, not owned: the counter must outlive the control, because the destructor still writes
  // to it.
  int* deletions_;
};

class SkinBuilderTest : public SkinFolderFixture {
 protected:
  // Test bodies begin after Start() has run, so the files and archives they add join a folder that
  // is already in use.
  void SetUp() override {
    SkinFolderFixture::SetUp();
    Start();
  }
  void TearDown() override {
    // A test's callback may capture its locals by reference. Those are gone by now, so the
    // callback is dropped before the base fixture tears down.
    GlobalResources::SetCreateControlCallback(nullptr);
    SkinFolderFixture::TearDown();
  }
  // The name is relative to the default theme's folder. Archive entries spell out the same path in
  // full, so a skin can name either kind by its bare file name.
  void WriteSkin(const std::string& name, const std::string& xml) {
    dir_.WriteFile("resources/themes/default/" + name, xml);
  }
  // Builds into a fresh box and returns it.
  std::unique_ptr<Box> BuildInto(const std::wstring& xml, Window* window = nullptr,
                                 CreateControlCallback callback = nullptr) {
    auto host = std::make_unique<Box>();
    SkinBuilder builder;
    // The host is passed as the parent, so top-level controls become its children and the returned
    // pointer can be dropped. The last argument, a box to fill, stays null. The builder dies on
    // return while the tree lives on in the host.
    builder.Create(xml, std::move(callback), window, host.get(), nullptr);
    return host;
  }
};

// A list of exactly the class T over exactly the layout class L.
template <typename T, typename L>
bool IsListOver(Control* c) {
  // The cast only gives access to the layout; the typeid comparisons then demand the exact
  // classes. A VirtualListBox, for instance, passes the cast to ListBox but does not equal
  // typeid(ListBox).
  auto* list = dynamic_cast<ListBox*>(c);
  return list != nullptr && typeid(*list) == typeid(T) && typeid(*list->GetLayout()) == typeid(L);
}

// Names come in child order, so one comparison checks number, order and identity together. Only
// direct children are listed; a nested box needs a call of its own.
std::vector<std::wstring> ChildNames(const Box& box) {
  std::vector<std::wstring> names;
  for (size_t i = 0; i < box.GetCount(); ++i) names.push_back(box.GetItemAt(i)->GetName());
  return names;
}

TEST_F(SkinBuilderTest, BuiltInTagsMakeTheirControlAndLayout) {
  struct Case {
    const wchar_t* tag;
    // A plain function pointer is enough, since the lambdas capture nothing and the IsListOver
    // instantiations have this signature. A predicate that needs a capture would not convert.
    bool (*matches)(Control*);
  };
  const Case cases[] = {
      {L"Control", [](Control* c) { return dynamic_cast<Box*>(c) == nullptr; }},
      {L"Box",
       [](Control* c) {
         // A cast to the base layout would succeed for its subclasses too, so the plain layout is
         // recognised by ruling out the three that arrange children.
         auto* box = dynamic_cast<Box*>(c);
         return box && !dynamic_cast<HLayout*>(box->GetLayout()) &&
                !dynamic_cast<VLayout*>(box->GetLayout()) &&
                !dynamic_cast<TileLayout*>(box->GetLayout());
       }},
      {L"HBox",
       [](Control* c) {
         auto* box = dynamic_cast<HBox*>(c);
         return box && dynamic_cast<HLayout*>(box->GetLayout());
       }},
      {L"VBox",
       [](Control* c) {
         auto* box = dynamic_cast<VBox*>(c);
         return box && dynamic_cast<VLayout*>(box->GetLayout());
       }},
      {L"TileBox",
       [](Control* c) {
         auto* box = dynamic_cast<TileBox*>(c);
         return box && dynamic_cast<TileLayout*>(box->GetLayout());
       }},
      {L"ChildBox",
       [](Control* c) {
         auto* box = dynamic_cast<ChildBox*>(c);
         return box && !dynamic_cast<HLayout*>(box->GetLayout()) &&
                !dynamic_cast<VLayout*>(box->GetLayout());
       }},
      {L"TabBox",
       [](Control* c) {
         auto* box = dynamic_cast<TabBox*>(c);
         return box && !dynamic_cast<HLayout*>(box->GetLayout()) &&
                !dynamic_cast<VLayout*>(box->GetLayout());
       }},
      {L"HTabBox",
       [](Control* c) {
         // HTabBox and VTabBox are both checked as a TabBox and told apart by their layout alone,
         // while the plain TabBox must have neither of the two layouts.
         auto* box = dynamic_cast<TabBox*>(c);
         return box && dynamic_cast<HLayout*>(box->GetLayout());
       }},
      {L"VTabBox",
       [](Control* c) {
         auto* box = dynamic_cast<TabBox*>(c);
         return box && dynamic_cast<VLayout*>(box->GetLayout());
       }},
      {L"ListBox", &IsListOver<ListBox, Layout>},
      {L"VListBox", &IsListOver<ListBox, VLayout>},
      {L"HListBox", &IsListOver<ListBox, HLayout>},
      {L"TileListBox", &IsListOver<ListBox, TileLayout>},
      {L"VirtualListBox", &IsListOver<VirtualListBox, VirtualLayout>},
      {L"TreeView",
       [](Control* c) {
         auto* view = dynamic_cast<TreeView*>(c);
         // IsListOver stands first in the condition, so view is dereferenced only once the type is
         // known to be exactly TreeView.
         return IsListOver<TreeView, VLayout>(c) && view->GetRootNode() != nullptr;
       }},
      {L"TreeNode", [](Control* c) { return dynamic_cast<TreeNode*>(c) != nullptr; }},
      {L"ListContainerElement",
       [](Control* c) {
         return dynamic_cast<ListContainerElement*>(c) != nullptr &&
                dynamic_cast<TreeNode*>(c) == nullptr;
       }},
      {L"ScrollBar", [](Control* c) { return dynamic_cast<ScrollBar*>(c) != nullptr; }},
      {L"Label",
       [](Control* c) {
         return dynamic_cast<Label*>(c) != nullptr && dynamic_cast<Box*>(c) == nullptr &&
                dynamic_cast<Button*>(c) == nullptr;
       }},
      {L"LabelBox",
       [](Control* c) {
         return dynamic_cast<LabelBox*>(c) != nullptr && dynamic_cast<ButtonBox*>(c) == nullptr;
       }},
      {L"Button", [](Control* c) { return dynamic_cast<Button*>(c) != nullptr; }},
      {L"ButtonBox", [](Control* c) { return dynamic_cast<ButtonBox*>(c) != nullptr; }},
      {L"Option", [](Control* c) { return dynamic_cast<Option*>(c) != nullptr; }},
      {L"OptionBox", [](Control* c) { return dynamic_cast<OptionBox*>(c) != nullptr; }},
      {L"CheckBox",
       [](Control* c) {
         return dynamic_cast<CheckBox*>(c) != nullptr && dynamic_cast<Option*>(c) == nullptr;
       }},
      {L"CheckBoxBox",
       [](Control* c) {
         return dynamic_cast<CheckBoxBox*>(c) != nullptr && dynamic_cast<OptionBox*>(c) == nullptr;
       }},
      {L"Progress",
       [](Control* c) {
         return dynamic_cast<Progress*>(c) != nullptr && dynamic_cast<Slider*>(c) == nullptr &&
                dynamic_cast<CircleProgress*>(c) == nullptr;
       }},
      {L"Slider", [](Control* c) { return dynamic_cast<Slider*>(c) != nullptr; }},
      {L"CircleProgress", [](Control* c) { return dynamic_cast<CircleProgress*>(c) != nullptr; }},
      {L"Combo", [](Control* c) { return dynamic_cast<Combo*>(c) != nullptr; }},
      {L"RichEdit", [](Control* c) { return dynamic_cast<RichEdit*>(c) != nullptr; }},
  };
  for (const Case& c : cases) {
    // The static factory hands the control to its caller, so the unique_ptr frees it. No parent,
    // window or XML takes part, which keeps a wrong tag apart from faults in the tree walk.
    std::unique_ptr<Control> control(SkinBuilder::CreateControlByTag(c.tag));
    ASSERT_NE(control, nullptr) << c.tag;
    EXPECT_TRUE(c.matches(control.get())) << c.tag;
  }
  // Tags are compared exactly.
  EXPECT_EQ(SkinBuilder::CreateControlByTag(L"hbox"), nullptr);
  // Include is handled by the walk, which puts other skins' controls in its place, so by itself it
  // makes no control.
  EXPECT_EQ(SkinBuilder::CreateControlByTag(L"Include"), nullptr);
}

TEST_F(SkinBuilderTest, LiteralXmlBuildsANestedTreeWithItsAttributes) {
  SkinBuilder builder;
  // With neither a parent nor a box to fill, Create returns the first top-level control and the
  // caller has to own it. Class, Image and Font are scattered through the skin to show that they
  // leave no gap among the children.
  std::unique_ptr<Control> root(
      builder.Create(LR"(<Window size="10,10"><Class name="skipped" width="1"/>
            <VBox name="outer" width="120">
              <HBox name="row"><Control name="leaf" height="7"/></HBox>
              <Image file="x.png"/><Font name="ignored"/>
              <Control name="second"/>
            </VBox></Window>)",
                     nullptr, nullptr, nullptr, nullptr));
  // The Window element makes no control of its own; what comes back is the VBox inside it.
  auto* outer = dynamic_cast<VBox*>(root.get());
  // ASSERT and not EXPECT, since a wrong type must end the test before the null pointer is used
  // below.
  ASSERT_NE(outer, nullptr);
  EXPECT_EQ(outer->GetName(), L"outer");
  // The expected size goes through the same DpiScale as the skin's, so the test does not depend on
  // the scale it runs at.
  EXPECT_EQ(outer->GetFixedWidth(), DpiScale::GetInstance().ScaleInt(120));
  EXPECT_EQ(ChildNames(*outer), (std::vector<std::wstring>{L"row", L"second"}));
  auto* row = dynamic_cast<HBox*>(outer->GetItemAt(0));
  ASSERT_NE(row, nullptr);
  ASSERT_EQ(row->GetCount(), 1u);
  EXPECT_EQ(row->GetItemAt(0)->GetFixedHeight(), DpiScale::GetInstance().ScaleInt(7));
}

TEST_F(SkinBuilderTest, DocumentsWithoutControlsOrThatFailToLoadGiveNothing) {
  // A hex escape takes in every hex digit that follows it, so the text after the byte-order mark
  // must not begin with one; here '<' ends the last escape.
  WriteSkin("bom.xml", "\xEF\xBB\xBF<Window><Control name=\"disk\"/></Window>");
  // These two entries exist only in the archive and bom.xml only on disk, so the control's name
  // tells which source was read.
  OpenArchive(
      {{"resources/themes/default/bom_archived.xml",
        "\xEF\xBB\xBF<Window><Control name=\"zip\"/></Window>"},
       {"resources/themes/default/zipped.xml", "<Window><Control name=\"zip\"/></Window>"}});
  struct Case {
    // Create takes literal XML and file names through the same argument, and the table mixes both.
    const wchar_t* xml;
    const wchar_t* name;  // of the control made, null for none
  };
  const Case cases[] = {
      {L"<Window/>", nullptr},
      {L"<Window><Class name=\"a\" value=\"b\"/><Image/></Window>", nullptr},
      {L"<Window><Control></Window>", nullptr},  // does not parse
      {L"missing.xml", nullptr},
      {L"bom.xml", L"disk"},           // a byte-order mark is skipped on disk
      {L"bom_archived.xml", nullptr},  // but is part of an archive entry's text
      {L"zipped.xml", L"zip"},
  };
  for (const Case& c : cases) {
    // A builder keeps its parsed document, which Build can use again, so each case gets a new one
    // and a failed load cannot be answered from an earlier document.
    SkinBuilder builder;
    std::unique_ptr<Control> control(builder.Create(c.xml, nullptr, nullptr, nullptr, nullptr));
    if (c.name == nullptr) {
      EXPECT_EQ(control, nullptr) << c.xml;
    } else {
      ASSERT_NE(control, nullptr) << c.xml;
      EXPECT_EQ(control->GetName(), c.name);
    }
  }
}

// The four rows cover every combination of the two callbacks making a control or declining. Both
// write to one log, so the test checks the order of asking as well as the result.
TEST_F(SkinBuilderTest, UnknownTagsGoToTheGlobalCallbackThenTheBuildersOrAreSkipped) {
  struct Case {
    bool globalMakes;
    bool builderMakes;
    const wchar_t* expectedName;  // of the control made for the unknown tag
  };
  const Case cases[] = {
      {true, true, L"global"},
      {false, true, L"builder"},
      {true, false, L"global"},
      {false, false, nullptr},
  };
  for (const Case& c : cases) {
    std::vector<std::wstring> asked;
    // The lambda refers to this pass's log and to the current case. The next pass installs a new
    // callback before it builds, and TearDown clears the last one.
    GlobalResources::SetCreateControlCallback([&](const std::wstring& tag) -> Control* {
      asked.push_back(L"global " + tag);
      if (!c.globalMakes) return nullptr;
      // A Box and not a plain Control, so that the element's child has somewhere to go.
      auto* control = new Box();
      control->SetName(L"global");
      return control;
    });
    // Custom carries both an attribute and a child, to show that a callback's control is then
    // treated like a built-in one: the width is applied to it and its children are built into it.
    auto host = BuildInto(
        L"<Window><Custom width=\"5\"><Control name=\"inside\"/></Custom>"
        L"<Control name=\"after\"/></Window>",
        nullptr, [&](const std::wstring& tag) -> Control* {
          asked.push_back(L"builder " + tag);
          if (!c.builderMakes) return nullptr;
          auto* control = new Box();
          control->SetName(L"builder");
          return control;
        });
    if (c.expectedName == nullptr) {
      // The unknown element and everything inside it are skipped; the walk goes on.
      EXPECT_EQ(ChildNames(*host), (std::vector<std::wstring>{L"after"}));
    } else {
      ASSERT_EQ(ChildNames(*host), (std::vector<std::wstring>{c.expectedName, L"after"}));
      auto* made = dynamic_cast<Box*>(host->GetItemAt(0));
      EXPECT_EQ(made->GetFixedWidth(), DpiScale::GetInstance().ScaleInt(5));
      EXPECT_EQ(ChildNames(*made), (std::vector<std::wstring>{L"inside"}));
    }
    // The log depends on globalMakes alone: once the global callback has made a control, the
    // builder's is not asked. Control never appears because built-in tags do not reach the
    // callbacks, and Custom appears once per callback asked.
    const std::vector<std::wstring> expectedAsked =
        c.globalMakes ? std::vector<std::wstring>{L"global Custom"}
                      : std::vector<std::wstring>{L"global Custom", L"builder Custom"};
    EXPECT_EQ(asked, expectedAsked);
  }
}

TEST_F(SkinBuilderTest, ControlsThatCannotBeAttachedAreDestroyed) {
  int deletions = 0;
  const CreateControlCallback watched = [&](const std::wstring& tag) -> Control* {
    if (tag != L"Watched") return nullptr;
    return new WatchedControl(&deletions);
  };
  // A control is no container: its child ends that level and is destroyed.
  auto host = BuildInto(L"<Window><Control name=\"plain\"><Watched/><Watched/></Control></Window>",
                        nullptr, watched);
  // One and not two: the first Watched cannot be attached and ends the level, so the second is
  // never created.
  EXPECT_EQ(deletions, 1);
  EXPECT_EQ(ChildNames(*host), (std::vector<std::wstring>{L"plain"}));

  // Without a parent only the first top-level control is handed out.
  deletions = 0;
  SkinBuilder builder;
  std::unique_ptr<Control> first(
      builder.Create(L"<Window><Control name=\"first\"/><Watched/><Watched/></Window>", watched,
                     nullptr, nullptr, nullptr));
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->GetName(), L"first");
  // Both spare controls are made and destroyed, so here the walk goes on after a control that has
  // no place, unlike the level under a plain control above. The count is read while first is still
  // alive, and first is not a watched control.
  EXPECT_EQ(deletions, 2);
}

TEST_F(SkinBuilderTest, FillingABoxUsesTheFirstControlElement) {
  {
    // The element without children is tested in a scope of its own, so that the second half can
    // use the same names for a new box and builder.
    Box box;
    SkinBuilder builder;
    // The element's attributes go to the box; without children nothing is returned.
    EXPECT_EQ(builder.Create(L"<Window><Class name=\"c\"/><VBox name=\"filled\" width=\"40\"/>"
                             L"<Control name=\"sibling\"/></Window>",
                             nullptr, nullptr, nullptr, &box),
              nullptr);
    // The box already exists and keeps its own class; the VBox element only lends it its name and
    // width.
    EXPECT_EQ(box.GetName(), L"filled");
    EXPECT_EQ(box.GetFixedWidth(), DpiScale::GetInstance().ScaleInt(40));
    // The sibling is not taken either, since only the first control element fills the box.
    EXPECT_EQ(box.GetCount(), 0u);
  }
  Box box;
  SkinBuilder builder;
  // The result is the first child and not the box. The box owns it, so it stays a raw pointer
  // here, whereas the calls without a parent wrap theirs in a unique_ptr.
  Control* first = builder.Create(
      L"<Window><Box name=\"filled\"><Control name=\"a\"/><Control name=\"b\"/></Box>"
      L"<Control name=\"sibling\"/></Window>",
      nullptr, nullptr, nullptr, &box);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->GetName(), L"a");
  EXPECT_EQ(ChildNames(box), (std::vector<std::wstring>{L"a", L"b"}));

  // The parsed document builds again, as a second independent tree.
  Box again;
  // Build takes Create's arguments without the XML and reads the document that the earlier Create
  // left in the builder.
  EXPECT_NE(builder.Build(nullptr, nullptr, nullptr, &again), nullptr);
  EXPECT_EQ(ChildNames(again), (std::vector<std::wstring>{L"a", L"b"}));
}

TEST_F(SkinBuilderTest, IncludesAddTheSourcesControlsCountTimes) {
  WriteSkin("part.xml", "<Window><Control name=\"p\"/></Window>");
  OpenArchive(
      {{"resources/themes/default/zipped_part.xml", "<Window><Control name=\"z\"/></Window>"}});
  struct Case {
    const wchar_t* include;
    size_t copies;
    const wchar_t* name;
  };
  // A missing count means one copy, while zero and negative counts mean none. A source that is
  // missing or cannot be loaded adds nothing and does not end the walk. The name column matters
  // only where copies is above zero.
  const Case cases[] = {
      {L"<Include source=\"part.xml\" count=\"3\"/>", 3, L"p"},
      {L"<Include source=\"part.xml\"/>", 1, L"p"},
      {L"<Include source=\"part.xml\" count=\"0\"/>", 0, L"p"},
      {L"<Include source=\"part.xml\" count=\"-2\"/>", 0, L"p"},
      {L"<Include count=\"2\"/>", 0, L"p"},
      {L"<Include source=\"missing.xml\"/>", 0, L"p"},
      {L"<Include source=\"zipped_part.xml\" count=\"2\"/>", 2, L"z"},
  };
  for (const Case& c : cases) {
    // The include stands between two named controls, so a wrong position or a walk that breaks off
    // shows in the list. With count 3 it reads before, p, p, p, after; with no copies, before and
    // after stand side by side.
    auto host = BuildInto(std::wstring(L"<Window><Control name=\"before\"/>") + c.include +
                          L"<Control name=\"after\"/></Window>");
    std::vector<std::wstring> expected{L"before"};
    expected.insert(expected.end(), c.copies, c.name);
    expected.push_back(L"after");
    EXPECT_EQ(ChildNames(*host), expected) << c.include;
  }
}

TEST_F(SkinBuilderTest, IncludedSkinsUseTheBuildersCallbackAndNestInsideBoxes) {
  WriteSkin("custom.xml", "<Window><Custom/></Window>");
  WriteSkin("nested.xml",
            "<Window><VBox name=\"v\"><Include source=\"custom.xml\"/></VBox></Window>");
  // The callback is given only to the outermost builder, and no global one is set. Custom is two
  // includes deep, so it can be made only if the callback is handed down through both.
  auto host = BuildInto(L"<Window><Include source=\"nested.xml\"/></Window>", nullptr,
                        [](const std::wstring& tag) -> Control* {
                          if (tag != L"Custom") return nullptr;
                          auto* control = new Control();
                          control->SetName(L"made");
                          return control;
                        });
  ASSERT_EQ(ChildNames(*host), (std::vector<std::wstring>{L"v"}));
  // The included control lands in v and not in the host: an include adds to the box that contains
  // it.
  EXPECT_EQ(ChildNames(*dynamic_cast<Box*>(host->GetItemAt(0))),
            (std::vector<std::wstring>{L"made"}));
}

TEST_F(SkinBuilderTest, ASkinThatIncludesItselfStopsAtTheDepthLimit) {
  WriteSkin("self.xml", "<Window><Control name=\"x\"/><Include source=\"self.xml\"/></Window>");
  auto host = BuildInto(L"self.xml");
  // The skin itself, then one more copy per level of nesting allowed.
  EXPECT_EQ(host->GetCount(), static_cast<size_t>(SkinBuilder::kMaxIncludeDepth) + 1);

  // Two files that include each other end the same way.
  WriteSkin("ping.xml", "<Window><Control name=\"ping\"/><Include source=\"pong.xml\"/></Window>");
  WriteSkin("pong.xml", "<Window><Control name=\"pong\"/><Include source=\"ping.xml\"/></Window>");
  auto pair = BuildInto(L"ping.xml");
  // The limit counts levels of nesting and not repeats of one file, so ping and pong share it and
  // the total is the same as for a single file.
  EXPECT_EQ(pair->GetCount(), static_cast<size_t>(SkinBuilder::kMaxIncludeDepth) + 1);
}

TEST_F(SkinBuilderTest, ClassesOfAWindowSkinGoToTheWindowAndOfGlobalToTheGlobalMap) {
  struct Case {
    const wchar_t* name;
    // This goes into the Class element as written, while text is what should be stored: the
    // remaining attributes in their order, without the name.
    const wchar_t* attributes;
    const wchar_t* text;
  };
  // In the first row _value loses its leading underscore. In the second, value stands for its own
  // content, so the decoded height="3" is entered without value= around it. In the third, the name
  // is left out although it comes last.
  const Case cases[] = {
      {L"builder_c1", L"name=\"builder_c1\" _value=\"5\" width=\"10\"",
       L"value=\"5\" width=\"10\""},
      {L"builder_c2", L"name=\"builder_c2\" value=\"height=&quot;3&quot;\" width=\"1\"",
       L"height=\"3\" width=\"1\""},
      {L"builder_c3", L"width=\"2\" name=\"builder_c3\"", L"width=\"2\""},
  };
  for (const Case& c : cases) {
    const std::wstring classElement = std::wstring(L"<Class ") + c.attributes + L"/>";
    Window window;  // no native window: its settings stay, its classes are entered
    SkinBuilder windowSkin;
    std::unique_ptr<Control> made(
        windowSkin.Create(L"<Window size=\"300,200\">" + classElement + L"<Control/></Window>",
                          nullptr, &window, nullptr, nullptr));
    EXPECT_NE(made, nullptr);
    EXPECT_EQ(window.GetClassAttributes(c.name), c.text) << c.attributes;
    EXPECT_EQ(window.GetInitSize().cx, 0);
    // This is read before the global skin below enters the same name, so an empty answer shows
    // that the window's class stayed with the window. Each row has its own name, so that an entry
    // from an earlier row cannot get in the way.
    EXPECT_EQ(GlobalResources::GetClass(c.name), L"");

    SkinBuilder globalSkin;
    // Null is the right result here: a Global skin of classes alone has no control to return. The
    // window is passed as well, yet the class goes to the global map.
    EXPECT_EQ(globalSkin.Create(L"<Global>" + classElement + L"</Global>", nullptr, &window,
                                nullptr, nullptr),
              nullptr);
    EXPECT_EQ(GlobalResources::GetClass(c.name), c.text);
  }
  // Under any other document element classes are not entered.
  Window window;
  // The window is given and the Control is made, so the load worked and only the document
  // element's name keeps the class out.
  SkinBuilder other;
  std::unique_ptr<Control> made(
      other.Create(L"<Other><Class name=\"otherclass\" width=\"1\"/><Control/></Other>", nullptr,
                   &window, nullptr, nullptr));
  EXPECT_NE(made, nullptr);
  EXPECT_EQ(window.GetClassAttributes(L"otherclass"), L"");
  EXPECT_EQ(GlobalResources::GetClass(L"otherclass"), L"");
}

TEST_F(SkinBuilderTest, GlobalSkinsEnterColoursOnlyForAWindow) {
  Window window;
  SkinBuilder builder;
  EXPECT_EQ(builder.Create(LR"(<Global defaultfontcolor="builder_default">
      <TextColor name="builder_white" value="#ffffffff"/>
      <TextColor name="builder_red" value="#ffC63535"/>
      <TextColor name="builder_red" value="#ff000011"/></Global>)",
                           nullptr, &window, nullptr, nullptr),
            nullptr);
  EXPECT_EQ(GlobalResources::GetTextColor(L"builder_white"), 0xFFFFFFFFu);
  // The name is entered twice and the later value replaces the earlier: #ff000011 reads back as
  // 0xFF000011.
  EXPECT_EQ(GlobalResources::GetTextColor(L"builder_red"), 0xFF000011u);
  // The default is kept as a name; no colour called builder_default has to exist for it.
  EXPECT_EQ(GlobalResources::GetDefaultTextColorName(), L"builder_default");

  SkinBuilder withoutWindow;
  EXPECT_EQ(withoutWindow.Create(
                LR"(<Global><TextColor name="builder_unset" value="#ff000001"/></Global>)", nullptr,
                nullptr, nullptr, nullptr),
            nullptr);
  // A name that was not entered reads as 0. The skin's value would read as 0xFF000001, so the two
  // cannot be confused.
  EXPECT_EQ(GlobalResources::GetTextColor(L"builder_unset"), 0u);
}

TEST_F(SkinBuilderTest, ControlsOutsideTheChannelAreHidden) {
  // The channel is process-wide, so the old code is kept here and set again after the loop.
  const std::wstring previous = GlobalResources::GetChannelCode();
  GlobalResources::SetChannelCode(L"CN");
  struct Case {
    const wchar_t* attributes;
    bool visible;
  };
  // The attribute may name more than one channel, and case counts: CN is found in "AppStore CN"
  // but "cn" does not match. Without the attribute a control belongs to every channel. A matching
  // channel does not override visible="false".
  const Case cases[] = {
      {L"", true},
      {L"channel=\"CN\"", true},
      {L"channel=\"AppStore CN\"", true},
      {L"channel=\"AppStore\"", false},
      {L"channel=\"cn\"", false},
      {L"channel=\"CN\" visible=\"false\"", false},
  };
  for (const Case& c : cases) {
    auto host = BuildInto(std::wstring(L"<Window><Control ") + c.attributes + L"/></Window>");
    // The count is one even for a foreign channel: the control is still made and attached, and
    // only its visibility changes.
    ASSERT_EQ(host->GetCount(), 1u);
    EXPECT_EQ(host->GetItemAt(0)->IsVisible(), c.visible) << c.attributes;
  }
  GlobalResources::SetChannelCode(previous);
}

TEST_F(SkinBuilderTest, EventNamesAreExact) {
  struct Case {
    const wchar_t* name;
    int type;
  };
  // The rows with bare numbers pin the values themselves, so renumbering those events fails here.
  // Names must match in full: a capital letter or a trailing space gives kEventNone.
  const Case cases[] = {
      {L"all", kEventAll},    {L"buttondown", kEventMouseButtonDown},
      {L"rbuttondown", 20},   {L"windowclose", 39},
      {L"setcursor", 40},     {L"scrollchange", 50},
      {L"valuechange", 51},   {L"return", 45},
      {L"tab", 46},           {L"menu", 23},
      {L"Click", kEventNone}, {L"click", kEventNone},
      {L"", kEventNone},      {L"buttondown ", kEventNone},
  };
  for (const Case& c : cases) EXPECT_EQ(EventTypeFromName(c.name), c.type) << c.name;
}

TEST_F(SkinBuilderTest, EventsApplyAttributesToEachReceiverForEachType) {
  // Both type and receiver hold lists split at spaces, and extra spaces around or between the
  // types are passed over. The &quot; marks are decoded by the XML parser, so the handler gets
  // width="33".
  auto host = BuildInto(
      LR"(<Window><Box name="panel">
      <Control name="first"/><Control name="second"/>
      <Event type=" buttondown  mouseenter" receiver="./first ./second"
             applyattribute="width=&quot;33&quot;"/>
      <Event type="buttonup"/>
      <BubbledEvent type="buttonup" receiver="./first" applyattribute="height=&quot;9&quot;"/>
      <Control name="plain"><BubbledEvent type="buttonup" receiver="./x"/></Control>
    </Box></Window>)");
  ASSERT_EQ(host->GetCount(), 1u);
  auto* panel = dynamic_cast<Box*>(host->GetItemAt(0));
  ASSERT_NE(panel, nullptr);
  // One handler is kept per receiver for each type: two receivers and two types make four
  // handlers, two under each type.
  EXPECT_EQ(panel->GetSkinEventHandlers()[kEventMouseButtonDown].size(), 2u);
  EXPECT_EQ(panel->GetSkinEventHandlers()[kEventMouseEnter].size(), 2u);
  EXPECT_EQ(panel->GetSkinEventHandlers()[kEventMouseButtonUp].size(), 0u);  // no receiver
  // Bubbled handlers have a map of their own, which is why the direct map has none for the same
  // type.
  EXPECT_EQ(panel->GetSkinBubbledHandlers()[kEventMouseButtonUp].size(), 1u);
  // Event and BubbledEvent make no controls, so plain is the third child, at index 2.
  Control* plain = panel->GetItemAt(2);
  EXPECT_TRUE(plain->GetSkinEventHandlers().empty());  // bubbled needs a container

  // Both receivers have to change from this one event, and the width they get is scaled like one
  // written on the element itself.
  panel->SendEvent(kEventMouseButtonDown);
  const int scaled = DpiScale::GetInstance().ScaleInt(33);
  EXPECT_EQ(panel->GetItemAt(0)->GetFixedWidth(), scaled);
  EXPECT_EQ(panel->GetItemAt(1)->GetFixedWidth(), scaled);

  // The handlers do nothing once their control is gone.
  EventCallback handler = panel->GetSkinEventHandlers()[kEventMouseButtonDown][0];
  // The handler is a copy, so it survives the panel and its map, which go with the host here. When
  // called, it has to notice that its control is gone and return false instead of using the old
  // pointer.
  host.reset();
  EventArgs event;
  EXPECT_FALSE(handler(&event));
}

class SkinBuilderWindowTest : public SkinBuilderTest {
 protected:
  // Scales the numbers only; a test adds or subtracts shadow insets itself, after scaling.
  SIZE Scaled(int cx, int cy) const {
    return SIZE{DpiScale::GetInstance().ScaleInt(cx), DpiScale::GetInstance().ScaleInt(cy)};
  }
  // Applies the Window element's attributes to a new native window.
  void Apply(PlainWindow& window, const std::wstring& attributes, HWND owner = nullptr) {
    // The native window has to exist before the build, because without one the size in a skin is
    // not taken. An ASSERT that fails here leaves only this helper, not the calling test.
    ASSERT_TRUE(window.CreateAt(RECT{0, 0, 100, 100}, false, owner));
    SkinBuilder builder;
    // With no parent or box given, the Control comes back to this function and is freed at its
    // end; the caller looks only at the settings left in the window.
    std::unique_ptr<Control> made(builder.Create(L"<Window " + attributes + L"><Control/></Window>",
                                                 nullptr, &window, nullptr, nullptr));
    EXPECT_NE(made, nullptr);
  }
};

TEST_F(SkinBuilderWindowTest, TheShadowInsetCountsOnlyWhileTheShadowIsAttached) {
  struct Case {
    const wchar_t* attributes;
    bool withInset;
  };
  // Attributes take effect in the order written. In the second row the shadow is still attached
  // when size is read, so the inset is counted although the shadow is turned off right after.
  const Case cases[] = {
      {L"shadowattached=\"false\" size=\"504,320\"", false},
      {L"size=\"504,320\" shadowattached=\"false\"", true},
      {L"shadowattached=\"true\" size=\"504,320\"", true},
  };
  for (const Case& c : cases) {
    PlainWindow window;
    // Taken before the attributes are applied, so the expectation rests on the inset the window
    // starts with.
    const RECT inset = window.GetShadow().GetShadowCorner();
    Apply(window, c.attributes);
    SIZE expected = Scaled(504, 320);
    if (c.withInset) {
      // The size is meant without the shadow, so the insets of both sides are added after scaling.
      // At scale 1 with insets of 10 on each side, 504 becomes 504 + 20 = 524.
      expected.cx += inset.left + inset.right;
      expected.cy += inset.top + inset.bottom;
    }
    EXPECT_EQ(window.GetInitSize().cx, expected.cx) << c.attributes;
    EXPECT_EQ(window.GetInitSize().cy, expected.cy) << c.attributes;
  }
}

TEST_F(SkinBuilderWindowTest, GeometryAttributesReachTheWindow) {
  const std::string language = "STRING_SKIN_TITLE = Skin title\n";
  // The string must be in the table before the attributes are applied, since textid is turned into
  // the window's title by then.
  LangStringTable::GetInstance().LoadFromMemory(language.data(), language.size());
  PlainWindow window;
  // Detaching the shadow first keeps its inset out of the minimum and maximum sizes. The unknown
  // attribute is there to be passed over without disturbing the others.
  Apply(window,
        L"shadowattached=\"false\" mininfo=\"200,0\" maxinfo=\"800,600\" edging=\"1,2,3,4\" "
        L"sizebox=\"4,4,4,4\" caption=\"0,0,0,30\" roundcorner=\"5,6\" alphafixcorner=\"1,1,1,1\" "
        L"custom_shadow=\"2,2,2,2\" textid=\"STRING_SKIN_TITLE\" unknown=\"1\"");
  wchar_t title[32] = {};
  GetWindowTextW(window.GetHWND(), title, 32);
  EXPECT_EQ(std::wstring(title), L"Skin title");
  EXPECT_EQ(window.GetMinInfo().cx, Scaled(200, 0).cx);
  EXPECT_EQ(window.GetMinInfo().cy, 0);
  EXPECT_EQ(window.GetMaxInfo().cy, Scaled(800, 600).cy);
  RECT edging{1, 2, 3, 4};
  DpiScale::GetInstance().ScaleRect(edging);
  EXPECT_TRUE(SameRect(edging, window.GetEdging()));
  // The size box is expected as written, while the edging, caption and corner values are scaled.
  const RECT sizeBox{4, 4, 4, 4};
  EXPECT_TRUE(SameRect(sizeBox, window.GetSizeBox()));
  EXPECT_EQ(window.GetCaptionRect().bottom, DpiScale::GetInstance().ScaleInt(30));
  EXPECT_EQ(window.GetRoundCorner().cy, Scaled(5, 6).cy);
  RECT fix{2, 2, 2, 2};  // the later name wins: both set the same border
  DpiScale::GetInstance().ScaleRect(fix);
  EXPECT_TRUE(SameRect(fix, window.GetAlphaFixCorner()));

  PlainWindow shadowed;
  Apply(shadowed, L"shadowcorner=\"3,4,5,6\" shadowimage=\"file='s.png'\" mininfo=\"100,0\"");
  RECT inset{3, 4, 5, 6};
  DpiScale::GetInstance().ScaleRect(inset);
  EXPECT_TRUE(SameRect(inset, shadowed.GetShadow().GetShadowCorner()));
  EXPECT_TRUE(SameRect(inset, shadowed.GetShadow().GetSavedShadowCorner()));
  EXPECT_EQ(shadowed.GetShadow().GetShadowImage(), L"file='s.png'");
  EXPECT_FALSE(shadowed.GetShadow().IsRoundCorner());
  // The shadow is attached here and its corner is set before mininfo, so the new inset is counted.
  // At scale 1 that is 100 + 3 + 5 = 108.
  EXPECT_EQ(shadowed.GetMinInfo().cx, Scaled(100, 0).cx + inset.left + inset.right);
}

TEST_F(SkinBuilderWindowTest, ExpandTakesTheOwnersSizeLessItsShadow) {
  PlainWindow owner;
  ASSERT_TRUE(owner.CreateAt(RECT{0, 0, 600, 400}));
  const RECT ownerInset = owner.GetShadow().GetShadowCorner();
  PlainWindow window;
  // The size comes before expand, so that there is an earlier size for expand to replace and keep.
  Apply(window, L"shadowattached=\"false\" size=\"504,320\" expand=\"0,0\"", owner.GetHWND());
  // The owner's size is already in pixels, so it is not scaled again. With insets of 10 on each
  // side, 600 x 400 becomes 580 x 380. The window's own shadow is detached and adds nothing.
  EXPECT_EQ(window.GetInitSize().cx, 600 - ownerInset.left - ownerInset.right);
  EXPECT_EQ(window.GetInitSize().cy, 400 - ownerInset.top - ownerInset.bottom);
  EXPECT_EQ(window.GetPreviousInitSize().cx, Scaled(504, 320).cx);
  EXPECT_EQ(window.GetPreviousInitSize().cy, Scaled(504, 320).cy);

  // Without an owner in the window list nothing changes.
  PlainWindow alone;
  Apply(alone, L"shadowattached=\"false\" size=\"504,320\" expand=\"10,10\"");
  EXPECT_EQ(alone.GetInitSize().cx, Scaled(504, 320).cx);
}

TEST_F(SkinBuilderWindowTest, HeightPercentTakesAShareOfTheWorkAreaWithinTheLimits) {
  // Used only to find the monitor. It has the same rectangle as the windows made by Apply, so both
  // lie on the same one.
  PlainWindow probe;
  ASSERT_TRUE(probe.CreateAt(RECT{0, 0, 100, 100}));
  MONITORINFO monitor{};
  // GetMonitorInfoW fails unless the structure's size is filled in first.
  monitor.cbSize = sizeof(monitor);
  ASSERT_TRUE(
      GetMonitorInfoW(MonitorFromWindow(probe.GetHWND(), MONITOR_DEFAULTTOPRIMARY), &monitor));
  const LONG work = monitor.rcWork.bottom - monitor.rcWork.top;
  // The last row needs room to work: with more than 100 pixels, 0.9 of the work area is above 90,
  // so at scale 1 the limit of 50 really cuts it.
  ASSERT_GT(work, 100);
  struct Case {
    const wchar_t* attributes;
    LONG width;
    LONG height;
  };
  // The fraction replaces the height given by size and leaves the width alone; without a size the
  // width stays 0. The cast cuts off fractions: a work area of 1080 gives 540 for 0.5, and 10
  // rather than 10.8 for 0.01.
  const Case cases[] = {
      {L"shadowattached=\"false\" size=\"300,10\" heightpercent=\"0.5\"", Scaled(300, 0).cx,
       static_cast<LONG>(work * 0.5)},
      {L"shadowattached=\"false\" heightpercent=\"0.01\" mininfo=\"0,0\"", 0,
       static_cast<LONG>(work * 0.01)},
      // The limits are read when the fraction is applied, so they come first.
      {L"shadowattached=\"false\" mininfo=\"0,90\" heightpercent=\"0.01\"", 0, Scaled(0, 90).cy},
      {L"shadowattached=\"false\" maxinfo=\"0,50\" heightpercent=\"0.9\"", 0, Scaled(0, 50).cy},
  };
  for (const Case& c : cases) {
    PlainWindow window;
    Apply(window, c.attributes);
    EXPECT_EQ(window.GetInitSize().cx, c.width) << c.attributes;
    EXPECT_EQ(window.GetInitSize().cy, c.height) << c.attributes;
  }
}

}  // namespace
}  // namespace ui
