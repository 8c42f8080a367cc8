// The launcher version map of a folder, written by WriteLauncherVersionMap in that folder.
#include <gtest/gtest.h>
#include <json/json.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "launcher/launcher_version_map_writer.h"
#include "tests/launcher/system_md5.h"
#include "tests/launcher/temp_dir.h"

namespace {

// Runs the writer with `folder` as the current folder and reads the map back.
Json::Value WriteMapIn(const std::filesystem::path& folder, const std::wstring& version) {
  // The writer is given no folder and works in the current one. That setting belongs to the whole
  // process, so it is put back before the map is read.
  const std::filesystem::path before = std::filesystem::current_path();
  std::filesystem::current_path(folder);
  WriteLauncherVersionMap(version);
  std::filesystem::current_path(before);

  std::ifstream in(folder / "launcher_version_map.txt", std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  Json::Value root;
  std::string errors;
  Json::CharReaderBuilder builder;
  std::istringstream stream(text.str());
  EXPECT_TRUE(Json::parseFromStream(builder, stream, &root, &errors)) << errors;
  // Checked on the raw text because parsing drops the whitespace; the key must follow a line break
  // and exactly one tab.
  EXPECT_NE(text.str().find("\n\t\"list\""), std::string::npos) << "tab indentation";
  return root;
}

// The names come back sorted, whatever order the writer used. A missing or null list gives an
// empty vector, so the callers' comparisons fail or pass without touching a non-object.
std::vector<std::string> Keys(const Json::Value& list) {
  return list.isObject() ? list.getMemberNames() : std::vector<std::string>{};
}

TEST(LauncherVersionMapTest, OnlyLauncherExeGivesOneEntryAndTheDefaultVersion) {
  TempDir dir;
  dir.WriteFile("launcher.exe", "launcher bytes");
  dir.WriteFile("other.dll", "not listed");
  const Json::Value root = WriteMapIn(dir.path(), L"");
  EXPECT_EQ(root["version"].asString(), "1.0.0");
  ASSERT_EQ(Keys(root["list"]), std::vector<std::string>{"launcher.exe"});
  EXPECT_EQ(root["list"]["launcher.exe"]["md5"].asString(), SystemMd5(dir.Sub("launcher.exe")));
  // "launcher bytes" is 8 + 1 + 5 = 14 bytes.
  EXPECT_EQ(root["list"]["launcher.exe"]["size"].asInt64(), 14);
}

TEST(LauncherVersionMapTest, ListsFontsArchiveAndEveryRuntimeFileWithSlashKeys) {
  TempDir dir;
  for (const char* name : {"launcher.exe", "resources.zip", "SourceHanSansCNRegular.ttf",
                           "SourceHanSansCNBold.ttf", "LomaN.ttf", "LomaB.ttf"}) {
    // Each file holds its own name, so no two of them share a digest.
    dir.WriteFile(name, name);
  }
  dir.WriteFile("cef/libruntime.so", "runtime");
  dir.WriteFile("cef/locales/zh-CN.pak", "locale");
  // An empty file two folders down must still be listed, with size 0.
  dir.WriteFile("cef/locales/deep/x.bin", "");
  dir.WriteFile("extra.ttf", "not one of the fonts");

  const Json::Value root = WriteMapIn(dir.path(), L"2.3.4");
  EXPECT_EQ(root["version"].asString(), "2.3.4");
  // Byte order: capitals sort before small letters, so the fonts precede "cef/", and "deep"
  // precedes "zh-CN.pak". The exact comparison also proves that extra.ttf is left out.
  const std::vector<std::string> expected = {"LomaB.ttf",
                                             "LomaN.ttf",
                                             "SourceHanSansCNBold.ttf",
                                             "SourceHanSansCNRegular.ttf",
                                             "cef/libruntime.so",
                                             "cef/locales/deep/x.bin",
                                             "cef/locales/zh-CN.pak",
                                             "launcher.exe",
                                             "resources.zip"};
  EXPECT_EQ(Keys(root["list"]), expected);
  EXPECT_EQ(root["list"]["cef/locales/zh-CN.pak"]["md5"].asString(),
            SystemMd5(dir.Sub("cef/locales/zh-CN.pak")));
  EXPECT_EQ(root["list"]["cef/locales/deep/x.bin"]["size"].asInt64(), 0);
}

TEST(LauncherVersionMapTest, ReplacesAnOlderMapAndTakesAWideVersionAsUtf8) {
  TempDir dir;
  // The folder has no launcher.exe or other listed file, so a "gone" key in the result could only
  // come from merging with this old map.
  dir.WriteFile("launcher_version_map.txt", "{\"version\": \"old\", \"list\": {\"gone\": 1}}");
  const Json::Value root = WriteMapIn(dir.path(), L"1.0.\u00e9");
  // U+00E9 is one wide character but two bytes in UTF-8, C3 A9.
  EXPECT_EQ(root["version"].asString(), "1.0.\xc3\xa9");
  EXPECT_TRUE(Keys(root["list"]).empty());
}

}  // namespace
