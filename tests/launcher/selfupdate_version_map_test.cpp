// make_version's output for a fixed launcher folder, byte for byte: the file the content
// servers offer as the launcher's remote map.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "launcher/launcher_version_map_writer.h"
#include "tests/launcher/temp_dir.h"

namespace {

TEST(LauncherVersionMapOutputTest, FixedFolderGivesTheExpectedFile) {
  TempDir dir;
  dir.WriteFile("launcher.exe", "launcher");
  dir.WriteFile("resources.zip", "skin");
  dir.WriteFile("LomaN.ttf", "thai");
  dir.WriteFile("cef/libruntime.so", "runtime");
  dir.WriteFile("cef/locales/zh-CN.pak", "locale");
  dir.WriteFile("save/setting.json", "{}");
  dir.WriteFile("update/launcher.exe", "not listed");

  const std::filesystem::path before = std::filesystem::current_path();
  std::filesystem::current_path(dir.path());
  WriteLauncherVersionMap(L"3_1_4");
  std::filesystem::current_path(before);

  std::ifstream in(dir.path() / "launcher_version_map.txt", std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  // Digests as md5sum gives them for the contents above.
  EXPECT_EQ(text.str(),
            "{\n"
            "\t\"list\" : \n"
            "\t{\n"
            "\t\t\"LomaN.ttf\" : \n"
            "\t\t{\n"
            "\t\t\t\"md5\" : \"1aafcfcd9efdd2e7ac43e80ce77bba79\",\n"
            "\t\t\t\"size\" : 4\n"
            "\t\t},\n"
            "\t\t\"cef/libruntime.so\" : \n"
            "\t\t{\n"
            "\t\t\t\"md5\" : \"b4a619251c5c397f26d05c9b0e7bf97a\",\n"
            "\t\t\t\"size\" : 7\n"
            "\t\t},\n"
            "\t\t\"cef/locales/zh-CN.pak\" : \n"
            "\t\t{\n"
            "\t\t\t\"md5\" : \"fb216d9e8791e63c8d12bdc420956839\",\n"
            "\t\t\t\"size\" : 6\n"
            "\t\t},\n"
            "\t\t\"launcher.exe\" : \n"
            "\t\t{\n"
            "\t\t\t\"md5\" : \"f3e08b5119358a8f58f17a678759f60c\",\n"
            "\t\t\t\"size\" : 8\n"
            "\t\t},\n"
            "\t\t\"resources.zip\" : \n"
            "\t\t{\n"
            "\t\t\t\"md5\" : \"37c24a3158dc6f1aab7f6398e8cf5f70\",\n"
            "\t\t\t\"size\" : 4\n"
            "\t\t}\n"
            "\t},\n"
            "\t\"version\" : \"3_1_4\"\n"
            "}");
}

}  // namespace
