#include "base/path_util.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "base/string_util.h"

namespace {

namespace fs = std::filesystem;

TEST(PathUtilTest, GetDirectoryPart) {
  struct Case {
    std::wstring path;
    bool ok;
    std::wstring expected;
  };
  const std::vector<Case> cases = {
      {L"C:\\dir\\file.txt", true, L"C:\\dir\\"},
      {L"/usr/lib/x.so", true, L"/usr/lib/"},
      {L"dir/", true, L"dir/"},
      {L"file.txt", false, L"untouched"},
      {L"\\file", false, L"untouched"},  // index 0 is never taken as the separator
      {L"a", false, L"untouched"},
      {L"", false, L"untouched"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    std::wstring directory = L"untouched";
    EXPECT_EQ(base::GetDirectoryPart(c.path, directory), c.ok);
    EXPECT_EQ(directory, c.expected);
  }
}

TEST(PathUtilTest, NativePathUsesForwardSlashesAndUtf8) {
  const struct {
    std::wstring wide;
    std::string narrow;
    std::string native;
  } kCases[] = {
      {L"save\\Env\u00e9.json", "save\\Env\xC3\xA9.json", "save/Env\xC3\xA9.json"},
      {L".\\update\\predownload\\", ".\\update\\predownload\\", "./update/predownload/"},
      {L"/already/native", "/already/native", "/already/native"},
      {L"mixed\\a/b", "mixed\\a/b", "mixed/a/b"},
      {L"", "", ""},
  };
  for (const auto& c : kCases) {
    EXPECT_EQ(base::NativePath(c.wide), c.native) << c.narrow;
    EXPECT_EQ(base::NativePath(c.narrow), c.native) << c.narrow;
  }
}

TEST(PathUtilTest, ModulePathsNameTheRunningExecutable) {
  std::wstring exe = base::GetModuleFilePath(nullptr);
  EXPECT_EQ(base::NativePath(exe), fs::canonical("/proc/self/exe").string());
  // The base library is linked into the test executable, so the current module is that file.
  ASSERT_NE(base::GetCurrentModuleHandle(), nullptr);
  EXPECT_EQ(base::GetModuleFilePath(base::GetCurrentModuleHandle()), exe);
  std::wstring directory = base::GetCurrentModuleDirectory();
  EXPECT_EQ(directory, exe.substr(0, exe.rfind(L'/') + 1));
}

}  // namespace
