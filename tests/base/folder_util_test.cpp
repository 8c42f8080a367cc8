#include "base/folder_util.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "base/path_text.h"
#include "tests/launcher/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using Strings = std::vector<std::string>;

// Runs the test body with the temporary folder as the current directory.
class CurrentDirectory {
 public:
  explicit CurrentDirectory(const fs::path& path) : previous_(fs::current_path()) {
    fs::current_path(path);
  }
  ~CurrentDirectory() { fs::current_path(previous_); }

 private:
  fs::path previous_;
};

TEST(FolderUtilTest, CreateDirectoryChain) {
  TempDir dir;
  const std::string base = dir.path().string();
  EXPECT_TRUE(CreateDirectoryChainA(base + "\\a/b\\c"));
  EXPECT_TRUE(fs::is_directory(dir.path() / "a/b/c"));
  // A last component that looks like a file name becomes a folder too.
  EXPECT_TRUE(CreateDirectoryChainW(dir.path().wstring() + L"\\w\u00e9\\file.txt"));
  EXPECT_TRUE(fs::is_directory(dir.path() / "w\xC3\xA9/file.txt"));
  // Existing folders are fine.
  EXPECT_TRUE(CreateDirectoryChainA(base + "/a/b/"));

  dir.WriteFile("blocker", "x");
  EXPECT_FALSE(CreateDirectoryChainA(base + "/blocker/sub"));
  EXPECT_FALSE(CreateDirectoryChainA(""));

  CurrentDirectory current(dir.path());
  EXPECT_TRUE(CreateDirectoryChainA(".\\update\\predownload"));
  EXPECT_TRUE(fs::is_directory(dir.path() / "update/predownload"));
}

TEST(FolderUtilTest, DeleteDirectoryTreeNeverFollowsLinks) {
  TempDir outside;
  outside.WriteFile("keep/precious.txt", "data");
  TempDir dir;
  dir.WriteFile("tree/a.txt", "a");
  dir.WriteFile("tree/sub/deeper/b.txt", "b");
  dir.WriteFile("tree/sub/readonly.txt", "r");
  chmod((dir.path() / "tree/sub/readonly.txt").c_str(), 0444);
  fs::create_directory_symlink(outside.path() / "keep", dir.path() / "tree/sub/folder_link");
  fs::create_symlink(outside.path() / "keep/precious.txt", dir.path() / "tree/file_link");

  DeleteDirectoryTree(dir.Sub("tree") + "\\");
  EXPECT_FALSE(fs::exists(fs::symlink_status(dir.path() / "tree")));
  EXPECT_TRUE(fs::exists(outside.path() / "keep/precious.txt"));

  // A link given as the tree itself is removed as a link.
  fs::create_directory_symlink(outside.path() / "keep", dir.path() / "top_link");
  DeleteDirectoryTree(dir.Sub("top_link"));
  EXPECT_FALSE(fs::exists(fs::symlink_status(dir.path() / "top_link")));
  EXPECT_TRUE(fs::exists(outside.path() / "keep/precious.txt"));

  DeleteDirectoryTree(dir.Sub("missing"));  // nothing to do, nothing breaks
}

// Makes one file impossible to delete for as long as it lives: for a normal user by taking
// the write permission from its folder, for root (whom permissions do not bind) by the file
// system's immutable flag.
class UndeletableFile {
 public:
  explicit UndeletableFile(const fs::path& file) : file_(file) { active_ = Lock(true); }
  ~UndeletableFile() {
    if (active_) Lock(false);
  }
  bool active() const { return active_; }

 private:
  bool Lock(bool on) const {
    if (geteuid() != 0) return chmod(file_.parent_path().c_str(), on ? 0555 : 0755) == 0;
    const int fd = open(file_.c_str(), O_RDONLY);
    if (fd < 0) return false;
    int flags = 0;
    bool done = ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
    done = done && ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    close(fd);
    return done;
  }

  fs::path file_;
  bool active_ = false;
};

TEST(FolderUtilTest, DeleteDirectoryTreeKeepsWhatItCannotDelete) {
  TempDir dir;
  dir.WriteFile("tree/locked/file.txt", "x");
  dir.WriteFile("tree/free.txt", "y");
  UndeletableFile locked(dir.path() / "tree/locked/file.txt");
  if (!locked.active()) GTEST_SKIP() << "cannot make a file undeletable here";
  DeleteDirectoryTree(dir.Sub("tree"));
  EXPECT_TRUE(fs::exists(dir.path() / "tree/locked/file.txt"));
  EXPECT_FALSE(fs::exists(dir.path() / "tree/free.txt"));
}

TEST(FolderUtilTest, ListFilesRecursiveOrderAndExclusion) {
  TempDir outside;
  outside.WriteFile("linked/hidden.txt", "x");
  TempDir dir;
  dir.WriteFile("b.txt", "");
  dir.WriteFile("a.txt", "");
  dir.WriteFile("save/skipped.txt", "");
  dir.WriteFile("sub/z.txt", "");
  dir.WriteFile("sub/save/skipped.txt", "");
  dir.WriteFile("sub/Save/kept.txt", "");
  dir.WriteFile("sub/deep/y.txt", "");
  dir.WriteFile("other/save", "a file named save is listed");
  fs::create_directory_symlink(outside.path() / "linked", dir.path() / "folder_link");
  fs::create_symlink(dir.path() / "a.txt", dir.path() / "file_link");
  mkfifo((dir.path() / "pipe").c_str(), 0644);

  Strings files = {"earlier"};
  EXPECT_EQ(ListFilesRecursive(dir.path().string() + "/", files, {"save"}), 8);
  // Entries carry the folder in the program's spelling; every file of a folder comes before
  // those of its sub-folders, and "Save" differs from the excluded "save".
  const std::string p = NormalizeDirPathA(dir.path().string(), true);
  EXPECT_EQ(files, (Strings{"earlier", p + "a.txt", p + "b.txt", p + "file_link", p + "other\\save",
                            p + "sub\\z.txt", p + "sub\\Save\\kept.txt", p + "sub\\deep\\y.txt"}));

  Strings none;
  EXPECT_EQ(ListFilesRecursive(dir.Sub("missing"), none, {}), -1);
}

TEST(FolderUtilTest, ListSubfolderNamesAndIsDirectory) {
  TempDir outside;
  TempDir dir;
  dir.WriteFile("b/x", "");
  dir.WriteFile("a/x", "");
  dir.WriteFile("B/x", "");
  dir.WriteFile("file", "");
  fs::create_directory_symlink(outside.path(), dir.path() / "link");

  Strings names = {"stale"};
  EXPECT_EQ(ListSubfolderNames(dir.path().string(), names), 3);
  EXPECT_EQ(names, (Strings{"B", "a", "b"}));
  EXPECT_EQ(ListSubfolderNames(dir.Sub("missing"), names), -1);

  const struct {
    std::string path;
    bool folder;
  } kCases[] = {
      {dir.path().string(), true}, {dir.Sub("a") + "\\", true}, {dir.Sub("link"), true},
      {dir.Sub("file"), false},    {dir.Sub("missing"), false}, {"", false},
  };
  for (const auto& c : kCases) {
    EXPECT_EQ(IsDirectoryA(c.path), c.folder) << c.path;
    EXPECT_EQ(IsDirectoryW(fs::path(c.path).wstring()), c.folder) << c.path;
  }
  CurrentDirectory current(dir.path());
  EXPECT_TRUE(IsDirectoryA(".\\a"));
  EXPECT_FALSE(IsDirectoryA(".\\file"));
}

TEST(FolderUtilTest, DiskSpaceFromTheNearestExistingFolder) {
  TempDir dir;
  uint64_t total = 0, free = 0;
  ASSERT_TRUE(GetDiskSpaceA(dir.path().string(), total, free));
  EXPECT_GT(total, 0u);
  EXPECT_LE(free, total);
  // A folder that does not exist yet is asked of the file system that would hold it.
  const std::string wanted = dir.Sub("not\\yet\\there");
  uint64_t wantedTotal = 0, wantedFree = 0;
  ASSERT_TRUE(GetDiskSpaceA(wanted, wantedTotal, wantedFree));
  EXPECT_EQ(wantedTotal, total);
  uint64_t wideTotal = 0, wideFree = 0;
  ASSERT_TRUE(GetDiskSpaceW(fs::path(wanted).wstring(), wideTotal, wideFree));
  EXPECT_EQ(wideTotal, total);
  {
    CurrentDirectory current(dir.path());
    ASSERT_TRUE(GetDiskSpaceA("relative\\game", wantedTotal, wantedFree));
    EXPECT_EQ(wantedTotal, total);
  }
  EXPECT_FALSE(GetDiskSpaceA("", total, free));
}

}  // namespace
