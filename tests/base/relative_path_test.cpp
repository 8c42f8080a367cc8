#include "base/relative_path.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/launcher/temp_dir.h"

namespace {

using namespace std::string_literals;

TEST(RelativePathTest, IsSafeRelativePath) {
  const struct {
    std::string path;
    bool safe;
  } kCases[] = {
      {"a", true},
      {"ORYX_Data/Managed/x.dll", true},
      {"ORYX_Data\\Managed\\x.dll", true},
      {"a.b/..c/c..", true},
      {"...", true},
      {"", false},
      {"/etc/passwd", false},
      {"\\a", false},
      {"a/", false},
      {"a\\", false},
      {"a//b", false},
      {"a\\/b", false},
      {".", false},
      {"..", false},
      {"./a", false},
      {"a/./b", false},
      {"a/../b", false},
      {"a\\..\\..\\b", false},
      {"a/..", false},
      {"C:\\x", false},
      {"C:x", false},
      {"a/b:stream", false},
      {"a\0b"s, false},
  };
  for (const auto& c : kCases) EXPECT_EQ(IsSafeRelativePath(c.path), c.safe) << c.path;
}

TEST(RelativePathTest, IsSafeFileName) {
  EXPECT_TRUE(IsSafeFileName("font.ttf"));
  EXPECT_FALSE(IsSafeFileName("fonts/font.ttf"));
  EXPECT_FALSE(IsSafeFileName("fonts\\font.ttf"));
  EXPECT_FALSE(IsSafeFileName(".."));
  EXPECT_FALSE(IsSafeFileName(""));
}

TEST(RelativePathTest, JoinRelativePathSpellsAndRefuses) {
  TempDir dir;
  const std::string base = dir.path().string();
  const struct {
    std::string base;
    std::string relative;
    bool ok;
    std::string joined;
  } kCases[] = {
      {base, "a/b.txt", true, base + "\\a/b.txt"},
      {base + "/", "a", true, base + "/a"},
      {base + "\\", "a", true, base + "\\a"},
      {"", "a\\b", true, "a\\b"},
      {base, "../escape", false, ""},
      {base, "/abs", false, ""},
      {base, "", false, ""},
  };
  for (const auto& c : kCases) {
    std::string joined = "unchanged";
    EXPECT_EQ(JoinRelativePath(c.base, c.relative, joined), c.ok) << c.base << " + " << c.relative;
    EXPECT_EQ(joined, c.ok ? c.joined : "unchanged");
  }
}

TEST(RelativePathTest, JoinRelativePathRefusesSymbolicLinksOutOfTheBase) {
  TempDir outside;
  TempDir dir;
  outside.WriteFile("secret.txt", "x");
  std::filesystem::create_directory_symlink(outside.path(), dir.path() / "link");
  std::filesystem::create_symlink(outside.path() / "secret.txt", dir.path() / "file.txt");
  std::filesystem::create_directory(dir.path() / "real");
  std::filesystem::create_directory_symlink(dir.path() / "real", dir.path() / "inner");
  // A link whose target does not exist yet: writing through it would make the file outside.
  std::filesystem::create_symlink(outside.path() / "missing.txt", dir.path() / "dangling");

  const std::string base = dir.path().string();
  std::string joined;
  EXPECT_FALSE(JoinRelativePath(base, "dangling", joined));
  EXPECT_FALSE(JoinRelativePath(base, "link/secret.txt", joined));
  EXPECT_FALSE(JoinRelativePath(base, "link/new/file", joined));
  EXPECT_FALSE(JoinRelativePath(base, "file.txt", joined));
  // A link that stays inside the base is fine, and so is a base that is reached through one.
  EXPECT_TRUE(JoinRelativePath(base, "inner/new.txt", joined));
  EXPECT_TRUE(JoinRelativePath(base + "/inner", "new.txt", joined));
}

TEST(RelativePathTest, Md5AndVersionTexts) {
  const struct {
    std::string text;
    bool md5;
    bool version;
  } kCases[] = {
      {"0123456789abcdef0123456789abcdef", true, false},
      {"0123456789ABCDEF0123456789abcdef", false, false},
      {"0123456789abcdef0123456789abcde", false, false},
      {"0123456789abcdef0123456789abcdef0", false, false},
      {"0123456789abcdeg0123456789abcdef", false, false},
      {"1_2_3", false, true},
      {"10_200_3000", false, true},
      {"1_2", false, false},
      {"1_2_3_4", false, false},
      {"1__3", false, false},
      {"_1_2", false, false},
      {"1_2_", false, false},
      {"1_2_x", false, false},
      {"1_2_3/..", false, false},
      {"1_-2_3", false, false},
      {"", false, false},
  };
  for (const auto& c : kCases) {
    EXPECT_EQ(IsMd5Text(c.text), c.md5) << c.text;
    EXPECT_EQ(IsVersionText(c.text), c.version) << c.text;
  }
}

}  // namespace
