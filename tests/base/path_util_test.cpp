#include "base/path_util.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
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

TEST(PathUtilTest, SplitPathComponents) {
  struct Case {
    std::wstring path;
    std::vector<std::wstring> expected;
  };
  const std::vector<Case> cases = {
      {L"C:\\a\\b", {L"C:\\", L"a\\", L"b"}},
      {L"/tmp//x/", {L"\\", L"tmp\\", L"x\\"}},
      {L"\\\\server/share", {L"\\", L"server\\", L"share"}},
      {L"single", {L"single"}},
      {L"", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    std::vector<std::wstring> components = {L"stale"};
    EXPECT_TRUE(base::SplitPathComponents(c.path.c_str(), components));
    EXPECT_EQ(components, c.expected);
  }
  std::vector<std::wstring> components = {L"stale"};
  EXPECT_FALSE(base::SplitPathComponents(nullptr, components));
  EXPECT_TRUE(components.empty());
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

class CreateDirectoryRecursiveTest : public testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/base_path_test_XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    root_ = pattern;
  }
  void TearDown() override { fs::remove_all(root_); }
  std::wstring Wide(const fs::path& path) {
    return ui::StringUtil::MbcsToWide(path.string(), ui::StringUtil::kCodePageUtf8);
  }
  fs::path root_;
};

TEST_F(CreateDirectoryRecursiveTest, CreatesEveryMissingFolder) {
  // Backslash separators, as the rest of the program writes them.
  std::wstring path = Wide(root_) + L"\\update\\predownload\\deep";
  EXPECT_TRUE(base::CreateDirectoryRecursive(path.c_str()));
  EXPECT_TRUE(fs::is_directory(root_ / "update" / "predownload" / "deep"));
  EXPECT_TRUE(base::CreateDirectoryRecursive(path.c_str()));  // already there
  EXPECT_TRUE(base::CreateDirectoryRecursive((Wide(root_) + L"/update/x//").c_str()));
  EXPECT_TRUE(fs::is_directory(root_ / "update" / "x"));
}

TEST_F(CreateDirectoryRecursiveTest, FailsOnAFileInTheWay) {
  std::ofstream(root_ / "file") << "x";
  EXPECT_FALSE(base::CreateDirectoryRecursive((Wide(root_) + L"/file/sub").c_str()));
  EXPECT_FALSE(base::CreateDirectoryRecursive((Wide(root_) + L"/file").c_str()));
  EXPECT_FALSE(fs::exists(root_ / "file" / "sub"));
  EXPECT_FALSE(base::CreateDirectoryRecursive(nullptr));
  EXPECT_FALSE(base::CreateDirectoryRecursive(L""));
}

TEST_F(CreateDirectoryRecursiveTest, StopsAtAFolderThatCannotBeCreatedKeepingEarlierOnes) {
  // A component longer than any file name the file system allows cannot be created.
  std::wstring too_long(300, L'n');
  std::wstring path = Wide(root_) + L"\\made\\" + too_long + L"\\after";
  EXPECT_FALSE(base::CreateDirectoryRecursive(path.c_str()));
  EXPECT_TRUE(fs::is_directory(root_ / "made"));
  EXPECT_EQ(std::distance(fs::directory_iterator(root_ / "made"), fs::directory_iterator()), 0);
}

}  // namespace
