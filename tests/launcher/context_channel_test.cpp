// The context's channel data, read from the skin for the language the launcher runs in: the
// forced Simplified Chinese of start-up, then the language chosen in the settings.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "context_fixture.h"
#include "launcher/launcher_context.h"
#include "ui/window/global_resources.h"

namespace {

TEST_F(ContextTest, ChannelDataFollowsTheRunningLanguageAndSurvivesAMissingFile) {
  const std::filesystem::path theme =
      root_.path() / "launcher" / "resources" / "themes" / "default";
  std::filesystem::create_directories(theme);
  std::ofstream(theme / "common_config_CHANNEL_CN.json", std::ios::binary) << R"({
    "Titles": {"en": {"title_main": "Varnhold"}, "zh_CN": {"title_main": "瓦恩霍尔德"},
               "ja": {"title_main": "ヴァーンホルド"}},
    "Privacy": {"en": "https://p/en", "ja": "https://p/ja"}})";
  ui::GlobalResources::SetResourceZip(nullptr);  // read from the skin folder on disk
  ui::GlobalResources::SetResourcePath(L"resources\\themes\\default");
  LauncherContext& context = LauncherContext::GetInstance();
  context.Init();

  ASSERT_TRUE(context.LoadChannelConfig());
  EXPECT_EQ(context.titles, (std::map<std::string, std::wstring>{{"title_main", L"瓦恩霍尔德"}}));
  EXPECT_EQ(context.links["Privacy"], "https://p/en");  // no Chinese link: the English one

  EnvConfig edited = context.GetEnvConfig();
  edited.languageType = 2;
  context.ApplySettings(edited);
  ASSERT_TRUE(context.LoadChannelConfig());
  EXPECT_EQ(context.titles["title_main"], L"ヴァーンホルド");
  EXPECT_EQ(context.links["Privacy"], "https://p/ja");

  std::filesystem::remove(theme / "common_config_CHANNEL_CN.json");
  EXPECT_FALSE(context.LoadChannelConfig());
  EXPECT_EQ(context.titles["title_main"], L"ヴァーンホルド");
}

}  // namespace
