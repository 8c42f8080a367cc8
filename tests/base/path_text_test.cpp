#include "base/path_text.h"

#include <gtest/gtest.h>

#include <string>

#include "base/string_util.h"

namespace {

std::wstring Wide(const std::string& text) {
  return ui::StringUtil::MbcsToWide(text, ui::StringUtil::kCodePageUtf8);
}

TEST(PathTextTest, NormalizeDirPathBothWidths) {
  const struct {
    std::string path;
    bool trailing;
    std::string result;
  } kCases[] = {
      {"a/b", true, "a\\b\\"},
      {"a\\b\\", true, "a\\b\\"},
      {"a/b/", true, "a\\b\\"},
      {"", true, "\\"},
      {"a\\b\\\\", false, "a\\b"},
      {"a/b//", false, "a\\b"},
      {"\\", false, ""},
      {"", false, ""},
      {"/tmp/x", false, "\\tmp\\x"},
      {"d\xC3\xA9j\xC3\xA0/vu", true, "d\xC3\xA9j\xC3\xA0\\vu\\"},
  };
  for (const auto& c : kCases) {
    EXPECT_EQ(NormalizeDirPathA(c.path, c.trailing), c.result) << c.path << " " << c.trailing;
    EXPECT_EQ(NormalizeDirPathW(Wide(c.path), c.trailing), Wide(c.result)) << c.path;
  }
}

TEST(PathTextTest, SplitPathBothWidths) {
  const struct {
    std::string path;
    bool ok;
    std::string folder;
    std::string name;
  } kCases[] = {
      {"dir\\file", true, "dir", "file"},
      {"a/b/file.txt", true, "a\\b", "file.txt"},
      {"dir\\", true, "dir", ""},
      {"\\file", false, "", ""},
      {"file", false, "", ""},
      {"", false, "", ""},
  };
  for (const auto& c : kCases) {
    std::string folder = "untouched", name = "untouched";
    EXPECT_EQ(SplitPathA(c.path, folder, name), c.ok) << c.path;
    EXPECT_EQ(folder, c.ok ? c.folder : "untouched") << c.path;
    EXPECT_EQ(name, c.ok ? c.name : "untouched") << c.path;

    std::wstring wideFolder = L"untouched", wideName = L"untouched";
    EXPECT_EQ(SplitPathW(Wide(c.path), wideFolder, wideName), c.ok) << c.path;
    EXPECT_EQ(wideFolder, c.ok ? Wide(c.folder) : L"untouched") << c.path;
    EXPECT_EQ(wideName, c.ok ? Wide(c.name) : L"untouched") << c.path;
  }
}

}  // namespace
