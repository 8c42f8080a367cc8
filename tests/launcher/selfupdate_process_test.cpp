// The self-update with real processes: a stand-in launcher (the replacement run is the real
// one) ends with a self-update, and replacement runs started by hand.
#include <spawn.h>
#include <sys/wait.h>

#include <filesystem>
#include <string>
#include <vector>

#include "launcher/self_update_restart.h"
#include "tests/launcher/selfupdate_fixture.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

// Runs the program with the arguments and waits for it; its exit code, -1 when it did not end
// normally.
int RunToEnd(const fs::path& program, std::vector<std::string> args) {
  args.insert(args.begin(), program.string());
  std::vector<char*> argv;
  for (std::string& arg : args) argv.push_back(arg.data());
  argv.push_back(nullptr);
  pid_t child = 0;
  if (posix_spawn(&child, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return -1;
  int status = 0;
  if (waitpid(child, &status, 0) != child) return -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

class SelfUpdateProcessTest : public SelfUpdateFixture {
 protected:
  void SetUp() override {
    SelfUpdateFixture::SetUp();
    // A blank in the folder's name: every program path must reach the system whole.
    launcher_ = user_.path() / "game launcher";
    fs::create_directories(launcher_);
    fs::copy_file(FAKE_LAUNCHER_PATH, launcher_ / "launcher.exe");
  }

  // Leaves browser-runtime files and a font in the update folder, listed as the launcher's
  // update pass lists them.
  void LeaveDeferredFiles() const {
    Write(launcher_ / "update" / "cef" / "locales" / "zh-CN.pak", "locale pack");
    Write(launcher_ / "update" / "cef" / "libruntime.so", "runtime library");
    Write(launcher_ / "update" / "cef_update.txt",
          "[\n\t\"cef/locales/zh-CN.pak\",\n\t\"cef\\\\libruntime.so\"\n]");
    Write(launcher_ / "update" / "LomaN.ttf", "new font");
    Write(launcher_ / "update" / "font_update.txt", "[\n\t\"LomaN.ttf\"\n]");
  }

  void ExpectDeferredFilesInPlace() const {
    EXPECT_EQ(Read(launcher_ / "cef" / "locales" / "zh-CN.pak"), "locale pack");
    EXPECT_EQ(Read(launcher_ / "cef" / "libruntime.so"), "runtime library");
    EXPECT_EQ(Read(Fonts() / "LomaN.ttf"), "new font");
    EXPECT_EQ(Read(launcher_ / "LomaN.ttf"), "new font");
    for (const char* gone : {"cef_update.txt", "font_update.txt", "LomaN.ttf",
                             "cef/locales/zh-CN.pak", "cef/libruntime.so"}) {
      EXPECT_FALSE(fs::exists(launcher_ / "update" / gone)) << gone;
    }
    // Without a committed map there is nothing to record the placed files in: the next pass
    // hashes the launcher's files, which a map of only the placed files would hide.
    EXPECT_FALSE(fs::exists(launcher_ / "launcher_version_map.txt"));
  }

  fs::path launcher_;
};

TEST_F(SelfUpdateProcessTest, EndingLauncherIsReplacedAndRestartedOnceItHasEnded) {
  // With "twice" a second copy that only applies the lists runs beside the first.
  for (const bool twice : {false, true}) {
    SCOPED_TRACE(twice ? "two copies" : "one copy");
    fs::remove(launcher_ / "runs.txt");
    fs::copy_file(FAKE_LAUNCHER_PATH, launcher_ / "launcher.exe",
                  fs::copy_options::overwrite_existing);
    const std::string newLauncher = Read(FAKE_LAUNCHER_PATH) + "\nthe new launcher build\n";
    Write(launcher_ / "update" / "launcher.exe", newLauncher);
    fs::permissions(launcher_ / "update" / "launcher.exe", fs::perms::owner_all);
    LeaveDeferredFiles();

    // The old launcher still holds its instance for a second after starting the copy; a copy
    // that did not wait for it would restart into a second instance.
    std::vector<std::string> args = {"old", "1000"};
    if (twice) args.push_back("twice");
    ASSERT_EQ(RunToEnd(launcher_ / "launcher.exe", args), 0);
    ASSERT_TRUE(WaitUntil([&] {
      return fs::exists(launcher_ / "runs.txt") && !fs::exists(launcher_ / "launcher_temp.exe");
    }));

    EXPECT_EQ(Read(launcher_ / "launcher.exe"), newLauncher);
    EXPECT_EQ(Read(launcher_ / "runs.txt"), "first\n");
    ExpectDeferredFilesInPlace();
  }
}

TEST_F(SelfUpdateProcessTest, RestartWithoutReplacementAppliesTheListsAndStartsNothing) {
  LeaveDeferredFiles();
  const std::string oldLauncher = Read(launcher_ / "launcher.exe");
  const fs::path before = fs::current_path();
  fs::current_path(launcher_);
  RestartForSelfUpdate(L"", false);
  fs::current_path(before);

  ASSERT_TRUE(WaitUntil([&] {
    return !fs::exists(launcher_ / "launcher_temp.exe") &&
           !fs::exists(launcher_ / "update" / "font_update.txt");
  }));
  ExpectDeferredFilesInPlace();
  EXPECT_EQ(Read(launcher_ / "launcher.exe"), oldLauncher);
  EXPECT_FALSE(fs::exists(launcher_ / "runs.txt"));
}

TEST_F(SelfUpdateProcessTest, FailedReplacementStillAppliesTheListsAndStartsTheRunValue) {
  LeaveDeferredFiles();
  const std::string oldLauncher = Read(launcher_ / "launcher.exe");
  fs::copy_file(launcher_ / "launcher.exe", launcher_ / "launcher_temp.exe");
  ASSERT_EQ(RunToEnd(launcher_ / "launcher_temp.exe",
                     {"replace", ".\\update\\missing.exe", ".\\launcher.exe", ".\\launcher.exe"}),
            0);
  ASSERT_TRUE(WaitUntil([&] {
    return fs::exists(launcher_ / "runs.txt") && !fs::exists(launcher_ / "launcher_temp.exe");
  }));
  EXPECT_EQ(Read(launcher_ / "launcher.exe"), oldLauncher);
  ExpectDeferredFilesInPlace();
}

TEST_F(SelfUpdateProcessTest, ReplacementRunDeletesItsOwnFileOnlyAsTheTemporaryCopy) {
  struct Case {
    const char* name;
    bool deletesItself;
  };
  for (const Case& c : {Case{"launcher.exe", false}, Case{"my_launcher_temp.exe", false},
                        Case{"launcher_temp.exe.old", false}, Case{"launcher_temp.exe", true}}) {
    SCOPED_TRACE(c.name);
    const fs::path program = launcher_ / c.name;
    if (!fs::exists(program)) fs::copy_file(FAKE_LAUNCHER_PATH, program);
    Write(launcher_ / "keep.txt", "kept");
    const size_t filesBefore = std::distance(fs::directory_iterator(launcher_), {});

    ASSERT_EQ(RunToEnd(program, {"replace", "", "", ""}), 0);
    EXPECT_EQ(fs::exists(program), !c.deletesItself);
    EXPECT_EQ(Read(launcher_ / "keep.txt"), "kept");
    EXPECT_EQ(static_cast<size_t>(std::distance(fs::directory_iterator(launcher_), {})),
              filesBefore - (c.deletesItself ? 1 : 0));
    EXPECT_FALSE(fs::exists(launcher_ / "runs.txt")) << "nothing was started";
  }
}

}  // namespace
