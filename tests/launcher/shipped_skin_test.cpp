// The program's own skin archive, as embedded into the program, starts the UI framework: its
// global.xml, its language files and its channel file are all usable.
#include <gtest/gtest.h>

#include "app/open_resource_zip.h"
#include "launcher/language_table.h"
#include "tests/ui_window/skin_folder_fixture.h"
#include "ui/resources/lang_string_table.h"
#include "ui/window/global_resources.h"

namespace {

using ShippedSkinTest = SkinFolderFixture;

TEST_F(ShippedSkinTest, GlobalXmlGivesFontsColoursAndClasses) {
  OpenResourceZip();
  Start(L"zh_CN");
  EXPECT_EQ(ui::GlobalResources::GetDefaultFontId(), L"system_12");
  for (const wchar_t* id : {L"system_14", L"system_17", L"system_bold_22", L"system_bold_56"}) {
    EXPECT_NE(ui::GlobalResources::GetFont(id), nullptr) << id;
  }
  EXPECT_TRUE(ui::GlobalResources::GetFont(L"system_bold_30")->bold);
  EXPECT_EQ(ui::GlobalResources::GetTextColor(L"transbkblack_p80"), 0xCC000000u);
  EXPECT_EQ(ui::GlobalResources::GetTextColor(L"textdefaultcolor"), 0xFF333333u);
  EXPECT_NE(ui::GlobalResources::GetClass(L"btn_radio").find(L"font=\"system_17\""),
            std::wstring::npos);
  for (const wchar_t* name :
       {L"btn_close", L"btn_pause", L"btn_continue", L"btn_download_predlc", L"btn_pause_predlc",
        L"btn_continue_predlc", L"progress_white", L"vscrollbar", L"hscrollbar"}) {
    EXPECT_NE(ui::GlobalResources::GetClass(name), L"") << name;
  }
}

TEST_F(ShippedSkinTest, BothLanguageFilesNameEveryLanguage) {
  OpenResourceZip();
  Start(L"zh_CN");
  ui::LangStringTable& table = ui::LangStringTable::GetInstance();
  EXPECT_EQ(table.GetText(L"STRING_START_GAME"), L"开始游戏");
  for (const wchar_t* language : {L"zh_CN", L"en"}) {
    ui::GlobalResources::SetLanguage(language);
    ui::GlobalResources::ReloadLanguage(L"", {});
    for (int i = 0; i < LanguageTable::kCount; ++i) {
      const std::string id = LanguageTable::DisplayNameIdOf(i);
      EXPECT_NE(table.GetTextUtf8(id), "") << id;
    }
  }
  EXPECT_EQ(table.GetText(L"STRING_START_GAME"), L"START");
  EXPECT_EQ(table.GetText(L"STRING_INSTALL_NEED_SPACE"), L"Required disk space: %ls");
}

}  // namespace
