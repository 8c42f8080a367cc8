// Small skins and language texts for the forms tests, written into a test's launcher folder.
// Every control the forms look up has a fixed place and plain-colour images, so a test can
// click it and find it in a snapshot.
#pragma once

#include <string>

#include "tests/ui_window/png_fixture.h"

namespace fixture_skins {

inline const char* kLanguageChinese = R"(STRING_GAME_TITLE = 瓦恩霍尔德
STRING_NOTIFYTRAY_OPEN = 打开启动器
STRING_NOTIFYTRAY_EXIT = 退出
)";

// Images of the message box's buttons: the yes look is blue, the no look grey.
constexpr uint32_t kBlue = 0xffd07020;  // RGBA in memory order: R=0x20 G=0x70 B=0xd0
constexpr uint32_t kGrey = 0xff808080;
constexpr uint32_t kBlueHot = 0xffe08030;
constexpr uint32_t kGreyHot = 0xff909090;
constexpr uint32_t kPaper = 0xfff0f0f0;

inline const char* kLanguage = R"(STRING_NOTICE = Notice
STRING_CONFIRM = Confirm
STRING_CANCEL = Cancel
STRING_ERROR_NOTICE = Error
STRING_CLOSE_CONFIRM_FOR_DOWNLOAD = Quit while downloading?
STRING_SHUT_OPTION_NOTICE = Click the Close button to:
STRING_SHUT_OPTION_TRAYICON = Minimize to system tray
STRING_SHUT_OPTION_EXIT = Exit Launcher
STRING_NOTIFYTRAY_OPEN = Open Launcher
STRING_NOTIFYTRAY_EXIT = Exit
STRING_GAME_TITLE = Varnhold
)";

inline const char* kGlobal = R"(<?xml version="1.0" encoding="utf-8"?>
<Global>
  <Font id="system_16" name="DejaVu Sans" size="16"/>
  <TextColor name="black" value="#ff000000"/>
  <TextColor name="white" value="#ffffffff"/>
  <TextColor name="paper" value="#fff0f0f0"/>
  <Class name="btn_radio" height="24" width="200" textpadding="32,0,0,0" font="system_16"
         normaltextcolor="black"/>
</Global>
)";

// 504 x 320; the buttons sit side by side in the bottom row.
inline const char* kMsgBox = R"(<?xml version="1.0" encoding="utf-8"?>
<Window shadowattached="false" size="504,320">
  <VBox bkcolor="paper">
    <Label name="title" height="40" font="system_16" normaltextcolor="black"/>
    <Label name="content" height="40" font="system_16" normaltextcolor="black"/>
    <Label name="detail" height="40" font="system_16" normaltextcolor="black"/>
    <Control/>
    <HBox height="60" childmargin="20">
      <Button name="btn_yes" width="150" height="50" font="system_16" normalimage="blue.png"
              hotimage="blue_hot.png" normaltextcolor="white" hottextcolor="white"/>
      <Button name="btn_no" width="150" height="50" font="system_16" normalimage="grey.png"
              hotimage="grey_hot.png" normaltextcolor="black" hottextcolor="black"/>
      <Button name="btn_close" width="50" height="50"/>
    </HBox>
  </VBox>
</Window>
)";

inline const char* kOptionsBox = R"(<?xml version="1.0" encoding="utf-8"?>
<Window shadowattached="false" size="504,320">
  <VBox bkcolor="paper">
    <Label name="content" height="40" font="system_16" normaltextcolor="black"/>
    <VBox name="option_vlist" height="auto" childmargin="14"/>
    <Control/>
    <HBox height="60">
      <Button name="btn_ok" width="156" height="52" font="system_16" normalimage="blue.png"/>
      <Button name="btn_close" width="50" height="50"/>
    </HBox>
  </VBox>
</Window>
)";

// 1340 x 750 with every control the main window looks up, a browser tag it makes nothing for,
// and the caption buttons at the right of the 30-pixel title bar.
inline const char* kMain = R"(<?xml version="1.0" encoding="utf-8"?>
<Window shadowattached="false" size="1340,750" caption="0,0,0,30">
  <VBox bkcolor="paper">
    <HBox height="30">
      <Label name="wnd_title" width="300" height="30" font="system_16" normaltextcolor="black"/>
      <Label name="text_version" width="200" height="30" font="system_16" normaltextcolor="black"/>
      <Control/>
      <Button name="btn_settings" width="30" height="30" normalimage="grey.png"/>
      <Button name="minbtn" width="30" height="30" normalimage="grey.png"/>
      <Button name="btn_close" width="30" height="30" normalimage="blue.png"/>
    </HBox>
    <Label name="text_title_main" height="60" font="system_16" normaltextcolor="black"/>
    <Label name="text_title_sub" height="30" font="system_16" normaltextcolor="black"/>
    <HBox height="305">
      <CefControl name="webview" width="490" height="305"/>
      <TabBox name="tab_predlc" width="305" height="305">
        <Control/><Control/><Control/><Control/>
      </TabBox>
    </HBox>
    <HBox height="135">
      <TabBox name="tab_assets" width="950"/>
      <Button name="btn_game" width="300" height="100" font="system_16" normalimage="blue.png"
              text="START"/>
    </HBox>
    <HBox name="jump_links" height="56"/>
  </VBox>
</Window>
)";

// Writes the language file, global.xml, the dialog skins and the main skin with their images
// through `write(relative path, bytes)`.
template <typename Write>
void WriteDialogSkins(Write write) {
  write("resources/lang/en.ini", kLanguage);
  write("resources/lang/zh_CN.ini", kLanguageChinese);
  write("resources/themes/default/global.xml", kGlobal);
  write("resources/themes/default/msgbox/skin.xml", kMsgBox);
  write("resources/themes/default/optionsbox/skin.xml", kOptionsBox);
  write("resources/themes/default/main/skin.xml", kMain);
  for (const char* folder : {"msgbox", "optionsbox", "main"}) {
    const std::string base = std::string("resources/themes/default/") + folder + "/";
    write(base + "blue.png", SolidPng(150, 50, kBlue));
    write(base + "blue_hot.png", SolidPng(150, 50, kBlueHot));
    write(base + "grey.png", SolidPng(150, 50, kGrey));
    write(base + "grey_hot.png", SolidPng(150, 50, kGreyHot));
  }
}

}  // namespace fixture_skins
