// A main window skin with the poster pager and the news tabs, and the item skins they are built
// from, for the tests of both. Posters are one colour each, so a snapshot tells them apart;
// every control has a fixed place, so a test can click it.
#pragma once

#include <string>

#include "tests/forms/fixture_skins.h"
#include "tests/ui_window/png_fixture.h"

namespace poster_news_skin {

// RGBA in memory order.
constexpr uint32_t kPosterColours[] = {0xff3030d0, 0xff30b030, 0xffd07020};  // red, green, blue
constexpr uint32_t kDotEmpty = 0xffc0c0c0;
constexpr uint32_t kDotFilled = 0xff202020;
constexpr uint32_t kArrow = 0xff905020;
constexpr uint32_t kArrowOff = 0xffe0d8d0;
constexpr int kPosterWidth = 462;

inline const char* kColours = R"(  <TextColor name="light_green" value="#ff40c040"/>
  <TextColor name="grey" value="#ff808080"/>
  <TextColor name="dark_grey" value="#ff404040"/>
  <TextColor name="transbkgray" value="#ff303030"/>
</Global>
)";

// 1340 x 750: the title bar, the pager with its buttons and dots at the left, the news at the
// right.
inline const char* kMain = R"(<?xml version="1.0" encoding="utf-8"?>
<Window shadowattached="false" size="1340,750" caption="0,0,0,30">
  <VBox bkcolor="paper">
    <HBox height="30">
      <Label name="wnd_title" width="300" height="30" font="system_16" normaltextcolor="black"/>
      <Control/>
      <Button name="btn_close" width="30" height="30" normalimage="blue.png"/>
    </HBox>
    <HBox height="330" padding="20,20,20,20" childmargin="10">
      <VBox width="562" childmargin="10">
        <HBox height="240">
          <Button name="btn_scroll_left" width="40" height="60" valign="center"
                  normalimage="arrow.png" disabledimage="arrow_off.png"/>
          <HListBox name="scroll_pages" width="462" height="240" hscrollbar="true"
                    hscrollunit="462"/>
          <Button name="btn_scroll_right" width="40" height="60" valign="center"
                  normalimage="arrow.png" disabledimage="arrow_off.png"/>
        </HBox>
        <HListBox name="dot_list" width="120" height="20" halign="center" childmargin="6"/>
      </VBox>
      <VBox width="400">
        <HListBox name="tab_labels" height="40"/>
        <TabBox name="tab_pages" height="200"/>
      </VBox>
    </HBox>
    <Control/>
  </VBox>
</Window>
)";

inline const char* kScrollDot = R"(<?xml version="1.0" encoding="utf-8"?>
<Window>
  <ListContainerElement width="auto" height="20" cursortype="hand">
    <Button name="btn_dot" width="20" height="20" mouse="false" normalimage="dot_empty.png"
            hotimage="dot_empty.png" pushedimage="dot_filled.png"
            disabledimage="dot_filled.png"/>
  </ListContainerElement>
</Window>
)";

inline const char* kScrollPage = R"(<?xml version="1.0" encoding="utf-8"?>
<Window>
  <ListContainerElement width="auto" height="stretch">
    <Control name="bk_image" width="462" height="stretch" cursortype="hand"/>
  </ListContainerElement>
</Window>
)";

inline const char* kTabLabel = R"(<?xml version="1.0" encoding="utf-8"?>
<Window>
  <ListContainerElement width="88" height="stretch" cursortype="hand">
    <Label name="tab_name" width="stretch" height="stretch" align="center" font="system_16"
           mouse="false" normaltextcolor="grey" hottextcolor="light_green"
           pushedtextcolor="light_green" disabledtextcolor="light_green"/>
    <Control name="tab_line" width="72" height="3" halign="center" valign="bottom"
             bkcolor="light_green" mouse="false"/>
  </ListContainerElement>
</Window>
)";

inline const char* kTabPage = R"(<?xml version="1.0" encoding="utf-8"?>
<Window>
  <VListBox bkcolor="transbkgray"/>
</Window>
)";

inline const char* kNewsItem = R"(<?xml version="1.0" encoding="utf-8"?>
<Window>
  <ListContainerElement height="40">
    <HBox>
      <Label name="news_content" width="auto" maxwidth="320" font="system_16"
             normaltextcolor="white" hottextcolor="light_green" cursortype="hand"/>
      <Control/>
      <Label name="news_date" width="48" align="center" font="system_16"
             normaltextcolor="grey"/>
    </HBox>
  </ListContainerElement>
</Window>
)";

// Writes the skin over the dialog skins of fixture_skins (which must be written first), through
// `write(relative path, bytes)`.
template <typename Write>
void WriteSkin(Write write) {
  const std::string theme = "resources/themes/default/";
  std::string global = fixture_skins::kGlobal;
  global.replace(global.find("</Global>"), std::string::npos, kColours);
  write(theme + "global.xml", global);
  write(theme + "main/skin.xml", kMain);
  write(theme + "main/scroll_dot.xml", kScrollDot);
  write(theme + "main/scroll_page.xml", kScrollPage);
  write(theme + "main/tab_label.xml", kTabLabel);
  write(theme + "main/tab_page.xml", kTabPage);
  write(theme + "main/news_item.xml", kNewsItem);
  write(theme + "main/dot_empty.png", SolidPng(20, 20, kDotEmpty));
  write(theme + "main/dot_filled.png", SolidPng(20, 20, kDotFilled));
  write(theme + "main/arrow.png", SolidPng(40, 60, kArrow));
  write(theme + "main/arrow_off.png", SolidPng(40, 60, kArrowOff));
  for (size_t i = 0; i < std::size(kPosterColours); ++i) {
    write(theme + "main/poster" + std::to_string(i) + ".png",
          SolidPng(kPosterWidth, 240, kPosterColours[i]));
  }
}

}  // namespace poster_news_skin
