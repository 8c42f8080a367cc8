#include "ui/window/global_skin_loader.h"

#include <gtest/gtest.h>

#include "tests/ui_window/skin_folder_fixture.h"
#include "ui/window/global_resources.h"

namespace ui {
namespace {

using GlobalSkinLoaderTest = SkinFolderFixture;

TEST_F(GlobalSkinLoaderTest, EntersTextColoursByName) {
  Start();
  ASSERT_TRUE(
      GlobalSkinLoader::Load(LR"(<Global>
            <TextColor name="white" value="#ffffffff"/>
            <TextColor name="accent" value="#ff000000"/>
            <TextColor name="accent" value="#ffC63535"/>
            <TextColor name="novalue"/>
            <TextColor value="#ff123456"/>
          </Global>)"));
  EXPECT_EQ(GlobalResources::GetTextColor(L"white"), 0xFFFFFFFFu);
  EXPECT_EQ(GlobalResources::GetTextColor(L"accent"), 0xFFC63535u);  // the later one replaces
  EXPECT_EQ(GlobalResources::GetTextColor(L"novalue"), 0u);
  EXPECT_EQ(GlobalResources::GetTextColor(L"unknown"), 0u);
}

TEST_F(GlobalSkinLoaderTest, BuildsClassAttributeLists) {
  Start();
  ASSERT_TRUE(
      GlobalSkinLoader::Load(LR"(<Global>
            <Class name="c" _value="5" width="10"/>
            <Class value="  height=&quot;4&quot;" name="literal" font="f"/>
            <Class name="empty"/>
            <Class width="1"/>
            <Class name="c2" bkcolor="red" name2="x"/>
            <Class name="c2" bkcolor="blue"/>
          </Global>)"));
  const std::pair<const wchar_t*, const wchar_t*> cases[] = {
      {L"c", LR"(value="5" width="10")"},
      {L"literal", LR"(height="4" font="f")"},
      {L"empty", L""},
      {L"c2", LR"(bkcolor="blue")"},
      {L"missing", L""},
  };
  for (const auto& [name, text] : cases) EXPECT_EQ(GlobalResources::GetClass(name), text) << name;
}

TEST_F(GlobalSkinLoaderTest, AddsFontsAndAppliesGlobalAttributes) {
  Start();
  ASSERT_TRUE(GlobalSkinLoader::Load(
      LR"(<Global defaultfontcolor="ink" disabledfontcolor="ash" linkfontcolor="link">
            <Font id="plain" name="Arial"/>
            <Font id="heavy" name="Arial" size="20" bold="true" italic="true" underline="true"
                  default="true"/>
            <Font id="noname" size="30"/>
            <Font id="notbold" name="Arial" bold="TRUE"/>
          </Global>)"));
  const FontEntry* plain = GlobalResources::GetFont(L"plain");
  ASSERT_NE(plain, nullptr);
  EXPECT_EQ(plain->size, 12);
  EXPECT_FALSE(plain->bold);
  const FontEntry* heavy = GlobalResources::GetFont(L"");
  ASSERT_NE(heavy, nullptr);
  EXPECT_EQ(GlobalResources::GetDefaultFontId(), L"heavy");
  EXPECT_EQ(heavy->size, 20);
  EXPECT_TRUE(heavy->bold && heavy->italic && heavy->underline);
  EXPECT_EQ(GlobalResources::GetFont(L"noname"), nullptr);
  ASSERT_NE(GlobalResources::GetFont(L"notbold"), nullptr);
  EXPECT_FALSE(GlobalResources::GetFont(L"notbold")->bold);  // only "true" is on
  EXPECT_EQ(GlobalResources::GetDefaultTextColorName(), L"ink");
  EXPECT_EQ(GlobalResources::GetDefaultDisabledTextColorName(), L"ash");
  GlobalResources::SetDefaultTextColorName(L"textdefaultcolor");
  GlobalResources::SetDefaultDisabledTextColorName(L"textdefaultdisablecolor");
}

TEST_F(GlobalSkinLoaderTest, EntersNothingForOtherDocumentElements) {
  Start();
  ASSERT_TRUE(GlobalSkinLoader::Load(
      LR"(<Window size="10,10"><Class name="w" value="x"/><TextColor name="t" value="#ff010203"/>
          </Window>)"));
  EXPECT_EQ(GlobalResources::GetClass(L"w"), L"");
  EXPECT_EQ(GlobalResources::GetTextColor(L"t"), 0u);
  EXPECT_FALSE(GlobalSkinLoader::Load(L"<Global><Class name=\"broken\"></Global>"));
}

TEST_F(GlobalSkinLoaderTest, ReadsSkinFilesFromTheArchiveBeforeTheDisk) {
  const std::string bom = "\xEF\xBB\xBF";
  const std::string skin = R"(<Global><TextColor name="from" value="#ff0000aa"/></Global>)";
  dir_.WriteFile("resources/themes/default/archived.xml",
                 R"(<Global><TextColor name="from" value="#ff0000dd"/></Global>)");
  dir_.WriteFile("resources/themes/default/disk.xml", skin);
  dir_.WriteFile("resources/themes/default/bom_disk.xml", bom + skin);
  OpenArchive({{"resources/themes/default/archived.xml", skin},
               {"resources/themes/default/bom_archived.xml", bom + skin}});
  Start();

  EXPECT_TRUE(GlobalSkinLoader::Load(L"archived.xml"));
  EXPECT_EQ(GlobalResources::GetTextColor(L"from"), 0xFF0000AAu);
  EXPECT_TRUE(GlobalSkinLoader::Load(L"disk.xml"));  // not in the archive: read from disk
  // A byte-order mark is skipped on disk but stays part of the text of an archive entry.
  EXPECT_TRUE(GlobalSkinLoader::Load(L"bom_disk.xml"));
  EXPECT_FALSE(GlobalSkinLoader::Load(L"bom_archived.xml"));
  EXPECT_FALSE(GlobalSkinLoader::Load(L"missing.xml"));
}

}  // namespace
}  // namespace ui
