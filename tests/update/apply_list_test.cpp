/*
 * Checks WriteApplyList and ReadApplyList through real files in temporary folders. One test writes
 * a record and reads it back, one covers writes that must be refused, and a table feeds the reader
 * damaged text and paths outside the game folder. Records handed to the reader start with old
 * values, so the tests also pin what a read replaces and what a failed one leaves behind.
 */
#include "update/apply_list.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "base/file_util.h"
#include "tests/launcher/temp_dir.h"

namespace {

TEST(ApplyListFile, RoundTripsWithTabIndentation) {
  TempDir dir;
  const std::string path = dir.Sub("apply_list.txt");
  ASSERT_TRUE(WriteApplyList(path, {"1_2_3", {"ORYX_Data/a.assets", "ORYX.exe"}}));

  std::string text;
  ASSERT_TRUE(ReadTextFileA(path, text));
  EXPECT_NE(text.find("\n\t\"fileList\""), std::string::npos) << text;

  // The stale entries must be gone after the read, which shows that fileList is replaced and not
  // appended to.
  ApplyList read{"stale", {"stale"}};
  ASSERT_TRUE(ReadApplyList(path, read));
  EXPECT_EQ(read.version, "1_2_3");
  EXPECT_EQ(read.fileList, (std::vector<std::string>{"ORYX_Data/a.assets", "ORYX.exe"}));
}

TEST(ApplyListFile, WritesNothingWithoutAVersionOrFiles) {
  TempDir dir;
  const std::string path = dir.Sub("apply_list.txt");
  EXPECT_FALSE(WriteApplyList(path, {"1_2_3", {}}));
  EXPECT_FALSE(std::filesystem::exists(path));

  // A refused write must not truncate a list that is already there, so the old content is compared
  // afterwards.
  dir.WriteFile("apply_list.txt", "kept");
  EXPECT_FALSE(WriteApplyList(path, {"", {"a"}}));
  std::string text;
  ASSERT_TRUE(ReadTextFileA(path, text));
  EXPECT_EQ(text, "kept");
}

TEST(ApplyListFile, RefusesMalformedLists) {
  struct Case {
    const char* name;
    const char* content;  // null: no file
    // Shows how far the read got: "old" means it failed before a version was accepted, "1_2_3"
    // means the version was stored and the file list was then refused.
    std::string version;  // version left in the record
  };
  const std::vector<Case> cases = {
      {"no file", nullptr, "old"},
      {"not JSON", "{\"version\": ", "old"},
      {"root is an array", "[\"1_2_3\"]", "old"},
      {"version is a number", "{\"version\": 5, \"fileList\": []}", "old"},
      {"file list is not an array", "{\"version\": \"1_2_3\", \"fileList\": \"a\"}", "1_2_3"},
      {"file list holds a number", "{\"version\": \"1_2_3\", \"fileList\": [\"a\", 5]}", "1_2_3"},
      {"file list leaves the game folder",
       "{\"version\": \"1_2_3\", \"fileList\": [\"a\", \"../../outside\"]}", "1_2_3"},
      {"file list holds an absolute path", "{\"version\": \"1_2_3\", \"fileList\": [\"/etc/x\"]}",
       "1_2_3"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    if (c.content) dir.WriteFile("apply_list.txt", c.content);
    ApplyList list{"old", {"old"}};
    EXPECT_FALSE(ReadApplyList(dir.Sub("apply_list.txt"), list));
    EXPECT_EQ(list.version, c.version);
    // A list that failed never hands out paths to skip.
    if (c.version != "old") {
      EXPECT_TRUE(list.fileList.empty());
    }
  }
}

}  // namespace
