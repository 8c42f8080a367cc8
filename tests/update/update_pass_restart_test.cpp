// The launcher-update offer of the ready state, answered: an accepted (or forced) update closes
// the main window and starts the temporary launcher copy that replaces the executable and
// starts the launcher again; a cancelled one changes nothing.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <sstream>
#include <thread>

#include "tests/update/update_pass_fixture.h"
#include "update/state.h"

namespace {

struct UpdateAnswer {
  const char* name;
  bool forced;         // the directory answer forces the launcher update
  bool newExecutable;  // the update brings a new launcher.exe, else only a browser-runtime file
  int answer;          // the box's result: 1 yes, 0 no or closed
  bool restarts;
  const char* buttons;  // the "buttons" line of the box

  friend void PrintTo(const UpdateAnswer& answer, std::ostream* out) { *out << answer.name; }
};

class LauncherUpdateAnswerTest : public UpdatePassTest,
                                 public ::testing::WithParamInterface<UpdateAnswer> {};

// Waits generously for the started copy to record its arguments.
std::string WaitForFile(const std::string& path) {
  for (int i = 0; i < 3000 && !FileExists(path); ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return ReadBytes(path);
}

TEST_P(LauncherUpdateAnswerTest, RestartsOnlyWhenAcceptedOrForced) {
  const UpdateAnswer& c = GetParam();
  // The installed launcher stands in for the temporary copy: it records how it was started.
  const std::string recorder =
      "#!/bin/sh\nprintf '%s\\n' \"$@\" > restart.tmp && mv restart.tmp restart.txt\n";
  WriteBytes(launcherDir + "/launcher.exe", recorder);
  ASSERT_EQ(chmod((launcherDir + "/launcher.exe").c_str(), 0755), 0);
  if (c.newExecutable) {
    ServeLauncher({{"launcher.exe", PatternBytes(5000, 7)}});
  } else {
    ServeLauncher({{"launcher.exe", recorder}, {"cef/libcef.so", PatternBytes(4000, 8)}});
  }
  StartServer();
  Json::Value others(Json::objectValue);
  if (c.forced) others["ForceUpdateLauncher"] = true;
  WriteDirectoryAnswer(0, "", "", "", others);

  const RunnerResult run = Run({"--update-answer", std::to_string(c.answer)});

  ASSERT_EQ(run.EndState(), kStateEnterGame);
  ASSERT_EQ(run.Boxes(), std::vector<std::string>{"STRING_UPDATE_NOTICE STRING_UPDATE_LAUNCHER -"});
  EXPECT_EQ(std::count(run.lines.begin(), run.lines.end(), std::string("buttons ") + c.buttons), 1);
  const bool closed = std::count(run.lines.begin(), run.lines.end(), "close") == 1;
  EXPECT_EQ(closed, c.restarts);
  if (!c.restarts) {
    EXPECT_FALSE(FileExists(launcherDir + "/launcher_temp.exe"));
    return;
  }
  if (!c.newExecutable) {
    // Only the update folder's lists are applied; the executable stays.
    EXPECT_EQ(WaitForFile(launcherDir + "/restart.txt"), "replace\n\n\n.\\launcher.exe\n");
    return;
  }
  // The new executable waits in the update folder; the copy is told to put it in place and to
  // start the launcher afterwards.
  EXPECT_TRUE(ReadBytes(launcherDir + "/update/launcher.exe") == PatternBytes(5000, 7));
  EXPECT_EQ(WaitForFile(launcherDir + "/restart.txt"),
            "replace\n.\\update\\launcher.exe\n.\\launcher.exe\n.\\launcher.exe\n");
}

INSTANTIATE_TEST_SUITE_P(
    Answers, LauncherUpdateAnswerTest,
    ::testing::Values(
        UpdateAnswer{"Accepted", false, true, 1, true, "STRING_CANCEL STRING_CONFIRM"},
        UpdateAnswer{"AcceptedWithoutNewExecutable", false, false, 1, true,
                     "STRING_CANCEL STRING_CONFIRM"},
        UpdateAnswer{"Cancelled", false, true, 0, false, "STRING_CANCEL STRING_CONFIRM"},
        UpdateAnswer{"ForcedAndClosed", true, true, 0, true, "- STRING_CONFIRM"}),
    [](const ::testing::TestParamInfo<UpdateAnswer>& info) { return info.param.name; });

}  // namespace
