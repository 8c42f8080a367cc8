// Update lists applied from the update folder into their destination folders.
#include <filesystem>
#include <string>
#include <vector>

#include "base/json_helpers.h"
#include "launcher/update_list_applier.h"
#include "tests/launcher/selfupdate_fixture.h"

namespace {

namespace fs = std::filesystem;
using Rule = UpdateListApplier::EntryRule;
using Texts = std::vector<std::string>;

// Provides a launcher folder with its update folder inside, so applying a list moves files from
// the update folder to its parent or to the font folder. The list lies beside the files it names.
class UpdateListTest : public SelfUpdateFixture {
 protected:
  void SetUp() override {
    SelfUpdateFixture::SetUp();
    fs::create_directories(user_.path() / "launcher" / "update");
  }

  fs::path Launcher() const { return user_.path() / "launcher"; }
  fs::path Update() const { return Launcher() / "update"; }
  fs::path List() const { return Update() / "list.txt"; }

  // Writes the list anew, replacing what an earlier pass left, and applies it once. To check a
  // retry on the remaining list, build the applier directly instead.
  UpdateListOutcome Apply(const std::string& list, Rule rule, const Texts& destinations) const {
    Write(List(), list);
    return UpdateListApplier(List().string(), Update().string(), destinations, rule).Apply();
  }
};

TEST_F(UpdateListTest, RuntimeFilesGoIntoNewSubFoldersAndLeaveNothingBehind) {
  Write(Update() / "cef" / "locales" / "zh-CN.pak", "locale");
  Write(Update() / "cef" / "runtime.bin", "runtime");
  const UpdateListOutcome outcome = Apply(R"(["cef/locales/zh-CN.pak", "cef\\runtime.bin"])",
                                          Rule::kRelativePath, {Launcher().string()});
  EXPECT_TRUE(outcome.listRead);
  EXPECT_EQ(outcome.applied, (Texts{"cef/locales/zh-CN.pak", "cef\\runtime.bin"}));
  EXPECT_EQ(Read(Launcher() / "cef" / "locales" / "zh-CN.pak"), "locale");
  EXPECT_EQ(Read(Launcher() / "cef" / "runtime.bin"), "runtime");
  EXPECT_FALSE(fs::exists(Update() / "cef" / "locales" / "zh-CN.pak"));
  // With nothing left to retry the list is deleted.
  EXPECT_FALSE(fs::exists(List()));
}

TEST_F(UpdateListTest, FailedCopyStaysListedWithItsSourceWhileTheOthersAreApplied) {
  Write(Update() / "cef" / "blocked.pak", "new");
  Write(Update() / "cef" / "fine.pak", "fine");
  // A folder where the file should go: the copy cannot replace it.
  Write(Launcher() / "cef" / "blocked.pak" / "inside", "old");
  const UpdateListOutcome outcome =
      Apply(R"(["cef/blocked.pak", "cef/fine.pak"])", Rule::kRelativePath, {Launcher().string()});
  // A failure does not stop the pass: the entry after the blocked one is still applied.
  EXPECT_EQ(outcome.failed, Texts{"cef/blocked.pak"});
  EXPECT_EQ(outcome.applied, Texts{"cef/fine.pak"});
  // The source must survive a failed copy, because the next try has nothing else to copy from.
  EXPECT_EQ(Read(Update() / "cef" / "blocked.pak"), "new");
  EXPECT_EQ(Read(Launcher() / "cef" / "blocked.pak" / "inside"), "old");
  EXPECT_FALSE(fs::exists(Update() / "cef" / "fine.pak"));

  // The list is rewritten with the failed entry alone, so a retry does not look for the source of
  // fine.pak, which is gone.
  std::vector<std::string> kept;
  ASSERT_TRUE(ReadJsonStringListFile(List().string(), kept));
  EXPECT_EQ(kept, Texts{"cef/blocked.pak"});
}

// Bad entries are dropped, not failed: they are not kept for a retry, and nothing is written for
// them. Of the ten runtime entries only cef/ok.pak is applied, which leaves nine dropped.
TEST_F(UpdateListTest, EntriesThatLeaveTheirFolderOrBreakTheRuleAreDroppedUnwritten) {
  Write(user_.path() / "outside.pak", "outside");
  Write(Update() / "cef" / "ok.pak", "ok");
  fs::create_directories(Launcher() / "cef");
  // The link leads out of the launcher folder, so "cef/link/outside.pak" looks harmless as text
  // but would overwrite outside.pak in the folder above.
  fs::create_symlink(user_.path(), Launcher() / "cef" / "link");
  // The source exists, so this entry cannot be dropped merely as missing.
  Write(Update() / "cef" / "link" / "outside.pak", "evil");
  const UpdateListOutcome runtime = Apply(
      R"(["../outside.pak", "/tmp/x.pak", "cef/../../outside.pak", "C:\\x.pak", "", "cef//a",
          "cef/./ok.pak", "cef/link/outside.pak", "cef/missing.pak", "cef/ok.pak"])",
      Rule::kRelativePath, {Launcher().string()});
  EXPECT_EQ(runtime.applied, Texts{"cef/ok.pak"});
  EXPECT_EQ(runtime.dropped.size(), 9u);
  EXPECT_TRUE(runtime.failed.empty());
  EXPECT_EQ(Read(user_.path() / "outside.pak"), "outside");
  EXPECT_FALSE(fs::exists(List()));

  // These sources all exist, so the first three can only be dropped by the font rule: a folder
  // part, another extension, and a name that is nothing but the extension.
  for (const char* name : {"sub/LomaN.ttf", "LomaN.otf", ".ttf", "LomaB.ttf"}) {
    Write(Update() / name, "font");
  }
  const UpdateListOutcome fonts =
      Apply(R"(["sub/LomaN.ttf", "LomaN.otf", ".ttf", "..\\LomaN.ttf", "LomaB.ttf"])",
            Rule::kFontFileName, {Fonts().string(), Launcher().string()});
  EXPECT_EQ(fonts.applied, Texts{"LomaB.ttf"});
  EXPECT_EQ(fonts.dropped.size(), 4u);
  EXPECT_EQ(Read(Fonts() / "LomaB.ttf"), "font");
  EXPECT_EQ(Read(Launcher() / "LomaB.ttf"), "font");
  EXPECT_FALSE(fs::exists(Fonts() / "sub"));
  EXPECT_FALSE(fs::exists(Launcher() / "LomaN.otf"));
}

// A folder named LomaN.ttf with a file in it plays the locked font, since a copy cannot replace
// it. An entry counts as applied only when every destination has it.
TEST_F(UpdateListTest, FontLockedInOneDestinationKeepsTheListForTheNextTry) {
  Write(Update() / "LomaN.ttf", "regular");
  Write(Update() / "LomaB.ttf", "bold");
  Write(Fonts() / "LomaN.ttf" / "in use", "");
  const UpdateListOutcome outcome = Apply(R"(["LomaN.ttf", "LomaB.ttf"])", Rule::kFontFileName,
                                          {Fonts().string(), Launcher().string()});
  EXPECT_EQ(outcome.failed, Texts{"LomaN.ttf"});
  // LomaB.ttf reached both destinations, so its source is removed although the other font failed.
  EXPECT_FALSE(fs::exists(Update() / "LomaB.ttf"));
  EXPECT_EQ(Read(Update() / "LomaN.ttf"), "regular");
  EXPECT_FALSE(fs::exists(Launcher() / "LomaN.ttf")) << "the second copy waits for the first";

  fs::remove_all(Fonts() / "LomaN.ttf");
  // Uses the list left by the first pass; Apply of the fixture would write a new one and hide what
  // was kept.
  const UpdateListOutcome retry =
      UpdateListApplier(List().string(), Update().string(), {Fonts().string(), Launcher().string()},
                        Rule::kFontFileName)
          .Apply();
  EXPECT_EQ(retry.applied, Texts{"LomaN.ttf"});
  EXPECT_EQ(Read(Launcher() / "LomaN.ttf"), "regular");
  EXPECT_FALSE(fs::exists(List()));
}

// Covers text that is not JSON and valid JSON that is an object instead of an array. Both count as
// unread, so the list stays byte for byte and no destination folder is created.
TEST_F(UpdateListTest, UnreadableListDoesNothingAndStays) {
  Write(Update() / "cef" / "a.pak", "a");
  for (const char* text : {"not json", "{\"list\": [\"cef/a.pak\"]}"}) {
    const UpdateListOutcome outcome = Apply(text, Rule::kRelativePath, {Launcher().string()});
    EXPECT_FALSE(outcome.listRead) << text;
    EXPECT_EQ(Read(List()), text);
    EXPECT_FALSE(fs::exists(Launcher() / "cef"));
  }
}

}  // namespace
