// The self-update with real processes: a stand-in launcher (the replacement run is the real
// one) ends with a self-update, and replacement runs started by hand.
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "launcher/replace_run.h"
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

// The stand-in launcher holding the launcher instance or the replacement runs' lock while it
// lives; it lets go when it is destroyed.
class NamedObjectHolder {
 public:
  explicit NamedObjectHolder(const std::string& which) {
    int input[2];
    int output[2];
    // Only the holder gets the pipes: a program the test starts meanwhile must not keep it.
    EXPECT_EQ(pipe2(input, O_CLOEXEC), 0);
    EXPECT_EQ(pipe2(output, O_CLOEXEC), 0);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, input[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, input[1]);
    posix_spawn_file_actions_addclose(&actions, output[0]);
    std::string program = FAKE_LAUNCHER_PATH;
    std::string mode = "hold";
    std::string held = which;
    char* argv[] = {program.data(), mode.data(), held.data(), nullptr};
    EXPECT_EQ(posix_spawn(&child_, argv[0], &actions, nullptr, argv, environ), 0);
    posix_spawn_file_actions_destroy(&actions);
    close(input[0]);
    close(output[1]);
    release_ = input[1];
    // Its first words come once the object is held.
    char said[5] = {};
    EXPECT_EQ(read(output[0], said, 4), 4);
    EXPECT_STREQ(said, "held");
    close(output[0]);
  }
  ~NamedObjectHolder() {
    close(release_);
    int status = 0;
    waitpid(child_, &status, 0);
  }
  NamedObjectHolder(const NamedObjectHolder&) = delete;
  NamedObjectHolder& operator=(const NamedObjectHolder&) = delete;

 private:
  pid_t child_ = 0;
  int release_ = -1;
};

// Whether a live process runs a program file of `folder`.
bool AnyProgramRunsFrom(const fs::path& folder) {
  for (const fs::directory_entry& entry : fs::directory_iterator("/proc")) {
    std::error_code error;
    const fs::path program = fs::read_symlink(entry.path() / "exe", error);
    if (!error && program.parent_path() == folder) return true;
  }
  return false;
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
    // The restarted launcher creates runs.txt before it writes its line.
    ASSERT_TRUE(WaitUntil([&] {
      return !Read(launcher_ / "runs.txt").empty() && !fs::exists(launcher_ / "launcher_temp.exe");
    }));

    EXPECT_EQ(Read(launcher_ / "launcher.exe"), newLauncher);
    EXPECT_EQ(Read(launcher_ / "runs.txt"), "first\n");
    ExpectDeferredFilesInPlace();
    // The next round overwrites launcher.exe and takes the instance: the restarted launcher and
    // the copies must have ended.
    ASSERT_TRUE(WaitUntil([&] { return !AnyProgramRunsFrom(launcher_); }));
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
    return !Read(launcher_ / "runs.txt").empty() && !fs::exists(launcher_ / "launcher_temp.exe");
  }));
  EXPECT_EQ(Read(launcher_ / "launcher.exe"), oldLauncher);
  ExpectDeferredFilesInPlace();
}

TEST_F(SelfUpdateProcessTest, ReplacementRunWhoseWaitsRunOutLeavesWhatItWaitedFor) {
  const struct {
    const char* held;
    bool listsApplied;
    bool launcherStarted;
  } kCases[] = {{"instance", true, false}, {"replace", false, true}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.held);
    for (const fs::path& placed :
         {launcher_ / "runs.txt", launcher_ / "LomaN.ttf", launcher_ / "cef", Fonts()}) {
      fs::remove_all(placed);
    }
    LeaveDeferredFiles();
    const std::string newLauncher = Read(FAKE_LAUNCHER_PATH) + "\nthe new launcher build\n";
    Write(launcher_ / "update" / "launcher.exe", newLauncher);
    fs::permissions(launcher_ / "update" / "launcher.exe", fs::perms::owner_all);
    {
      NamedObjectHolder holder(c.held);
      const fs::path before = fs::current_path();
      fs::current_path(launcher_);
      ReplaceRun(L".\\update\\launcher.exe", L".\\launcher.exe", L".\\launcher.exe")
          .Apply(std::chrono::milliseconds(200));
      fs::current_path(before);
      if (!c.launcherStarted) {
        // A launcher started by the run is still running, or it has ended and said so.
        EXPECT_FALSE(AnyProgramRunsFrom(launcher_));
        EXPECT_FALSE(fs::exists(launcher_ / "runs.txt"));
      }
    }
    EXPECT_EQ(Read(launcher_ / "launcher.exe"), newLauncher);
    if (c.listsApplied) {
      ExpectDeferredFilesInPlace();
    } else {
      for (const char* kept : {"cef_update.txt", "font_update.txt", "LomaN.ttf"}) {
        EXPECT_TRUE(fs::exists(launcher_ / "update" / kept)) << kept;
      }
      EXPECT_FALSE(fs::exists(Fonts() / "LomaN.ttf"));
    }
    if (c.launcherStarted) {
      ASSERT_TRUE(WaitUntil([&] { return !Read(launcher_ / "runs.txt").empty(); }));
      EXPECT_EQ(Read(launcher_ / "runs.txt"), "first\n");
    }
  }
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
