// The frame of the update machine: the transition rule, the routing of results to the current
// state, and the texts that several states build.
#include "update/state_machine.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/device_id.h"
#include "base/query_string_builder.h"
#include "launcher/launcher_context.h"
#include "update/directory_request_path.h"
#include "update/state.h"

namespace {

// At namespace scope because it must outlive the states: their destructors still write to it, also
// when the context drops them in TearDown.
std::vector<std::string> events;

// A state that records its calls as "<name>:<call>".
class RecordingState : public State {
 public:
  RecordingState(std::string name, int id, int phase)
      : State(phase), name(std::move(name)), id(id) {}
  // Shows when SetState lets go of a state, be it a refused newcomer or a replaced one.
  ~RecordingState() override { events.push_back(name + ":destroyed"); }

  int GetId() const override { return id; }
  void Enter(State* previous) override {
    // ":current" is added only when the context already holds this state as Enter runs, so the
    // expected lists also pin down that the switch comes before Enter.
    const bool current = LauncherContext::GetInstance().currentState.get() == this;
    events.push_back(name + ":enter:" + (previous ? "previous" : "none") +
                     (current ? ":current" : ""));
  }
  void Update() override {}
  void Exit(State* next) override { events.push_back(name + ":exit:" + (next ? "next" : "none")); }
  void OnRequestDone(int code, std::string, const char* data, int length, std::string) override {
    // The text is built from the given length, so the data needs no terminator.
    events.push_back(name + ":answer:" + std::to_string(code) + ":" + std::string(data, length));
  }
  void OnFileDone(int code, std::string url, std::string) override {
    events.push_back(name + ":file:" + std::to_string(code) + ":" + url);
  }

  std::string name;
  int id;
};

class StateMachineTest : public ::testing::Test {
 protected:
  void SetUp() override { events.clear(); }
  // The context is a singleton that outlives each test, so its state, overrides and game version
  // would otherwise carry over into the next one. The entries written by ending the state here are
  // cleared by the next SetUp. The launcher version and the first tick flag are not reset here;
  // the tests that change them put them back.
  void TearDown() override {
    context.SetState(nullptr);
    context.endpointOverrides = EndpointOverrides();
    context.localGameVersion.clear();
  }

  LauncherContext& context = LauncherContext::GetInstance();
};

TEST_F(StateMachineTest, AStateOfTheSameIdAndPhaseKindIsRejected) {
  context.SetState(std::make_unique<RecordingState>("first", kStatePrepare, kPhaseGame));
  events.clear();
  context.SetState(std::make_unique<RecordingState>("second", kStatePrepare, kPhaseGame));
  // The newcomer is destroyed without being entered, and the current state gets no exit.
  EXPECT_EQ(events, std::vector<std::string>{"second:destroyed"});
  EXPECT_EQ(GetCurrentStateId(), kStatePrepare);
}

// The first switch changes only the phase, the second only the id; either is enough. The old state
// is told to exit, the new one becomes current and is entered, and only then is the old one
// destroyed, so Enter can still use its previous state.
TEST_F(StateMachineTest, AnotherPhaseOrIdReplacesTheCurrentStateAfterSwitching) {
  context.SetState(std::make_unique<RecordingState>("launcher", kStatePrepare, kPhaseLauncher));
  context.SetState(std::make_unique<RecordingState>("game", kStatePrepare, kPhaseGame));
  context.SetState(std::make_unique<RecordingState>("remote", kStateRequestRemote, kPhaseGame));
  const std::vector<std::string> expected = {"launcher:enter:none:current",
                                             "launcher:exit:next",
                                             "game:enter:previous:current",
                                             "launcher:destroyed",
                                             "game:exit:next",
                                             "remote:enter:previous:current",
                                             "game:destroyed"};
  EXPECT_EQ(events, expected);
  EXPECT_EQ(GetCurrentStateId(), kStateRequestRemote);
  EXPECT_EQ(GetCurrentStatePhase(), kPhaseGame);
}

TEST_F(StateMachineTest, NullEndsTheCurrentStateAndIsIgnoredWithoutOne) {
  context.SetState(nullptr);
  EXPECT_TRUE(events.empty());
  context.SetState(std::make_unique<RecordingState>("only", kStateEnterGame, kPhaseGame));
  context.SetState(nullptr);
  const std::vector<std::string> expected = {"only:enter:none:current", "only:exit:none",
                                             "only:destroyed"};
  EXPECT_EQ(events, expected);
  EXPECT_EQ(context.currentState.get(), nullptr);
  EXPECT_EQ(GetCurrentStateId(), -1);
}

// An answer can arrive after its state was left. It carries the id of the state that asked, and is
// dropped when that is not the current one, so a successor never takes it for its own.
TEST_F(StateMachineTest, ResultsReachOnlyTheCurrentStateOfTheirId) {
  context.SetState(std::make_unique<RecordingState>("remote", kStateRequestRemote, kPhaseGame));
  events.clear();
  OnStateRequestDone(kStatePrepare, 0, "u", "late", 4, "");
  OnStateFileDone(kStateDownloadFiles, -1, "a.bin", "failed");
  EXPECT_TRUE(events.empty());
  OnStateRequestDone(kStateRequestRemote, 0, "u", "map", 3, "");
  OnStateFileDone(kStateRequestRemote, -4, "a.bin", "check md5 error");
  const std::vector<std::string> expected = {"remote:answer:0:map", "remote:file:-4:a.bin"};
  EXPECT_EQ(events, expected);
}

TEST_F(StateMachineTest, DirectoryPathRemovesBlanksAndEncodesItsValues) {
  const std::string udid = [] {
    std::string id = GetDeviceId();
    // The device id differs between machines, so the expected text is derived by the same two
    // steps, blanks out first, then encoding. The cast is needed because isspace is undefined for
    // negative char values.
    std::erase_if(id, [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; });
    return QueryStringBuilder::Encode(id);
  }();
  // Without its space and tab the key is "abc&x=1"; encoding then turns & into %26 and = into %3D,
  // so the key cannot add a parameter of its own.
  context.endpointOverrides.GateKey = "a b\tc&x=1";
  context.endpointOverrides.QaGate = true;
  EXPECT_EQ(BuildDirectoryRequestPath(), "get/urls?key=abc%26x%3D1&udid=" + udid + "&is_qa=true");
  context.endpointOverrides = EndpointOverrides();
  // Without an override the key is the prefix and the installed version; with no version the
  // prefix stands alone, its underscore included.
  EXPECT_EQ(BuildDirectoryRequestPath(), "get/urls?key=WIN10CN_&udid=" + udid);
  context.localGameVersion = "1_2_3";
  EXPECT_EQ(BuildDirectoryRequestPath(), "get/urls?key=WIN10CN_1_2_3&udid=" + udid);
}

TEST_F(StateMachineTest, ErrorMessageAndPatchPath) {
  RecordingState state("s", kStateDownloadFiles, kPhaseGame);
  // A code other than 0 gets its own line before the text and a detail follows in parentheses; a
  // code of 0 and an empty detail leave nothing behind, not even the brackets.
  state.errorCode = -2;
  state.errorText = "Request Failed:timeout";
  state.errorDetail = "x";
  EXPECT_EQ(state.BuildUpdateErrorMessage(), "-2\nRequest Failed:timeout(x)");
  state.errorCode = 0;
  state.errorDetail.clear();
  EXPECT_EQ(state.BuildUpdateErrorMessage(), "Request Failed:timeout");

  context.localGameVersion = "1_2_3";
  EXPECT_EQ(state.BuildPatchPath("a/b.dll.patch"), "patchs/1_2_3/a/b.dll.patch");
  // The phase picks the version: a game state uses the game version as it is, a launcher state the
  // launcher version with dots, so 1_0_3 becomes 1.0.3.
  RecordingState launcherState("l", kStateRequestPatch, kPhaseLauncher);
  const std::string saved = context.launcherVersion;
  context.launcherVersion = "1_0_3";
  EXPECT_EQ(launcherState.BuildPatchPath("patch_list.txt"), "patchs/1.0.3/patch_list.txt");
  // A version that is no version text names no folder at all.
  context.launcherVersion = "../1_0_3";
  EXPECT_EQ(launcherState.BuildPatchPath("patch_list.txt"), "");
  context.launcherVersion = saved;
}

}  // namespace

namespace {

// A state that reports a fixed idle time.
class WaitingState : public RecordingState {
 public:
  WaitingState(int id, int64_t idle) : RecordingState("waiting", id, kPhaseGame), idle(idle) {}
  // Replaces the base class's answer, which is 0 for the plain RecordingState in the test below.
  int64_t IdleMillis() const override { return idle; }
  int64_t idle;
};

}  // namespace

// The worker may sleep only when the first tick is done, no pre-download runs, the transfer
// engine is idle and the current state has nothing due.
TEST_F(StateMachineTest, TheMachineIsIdleOnlyWhenNothingIsDue) {
  struct Case {
    const char* name;
    bool firstTickDone;
    // Owned by nobody until the loop hands it to SetState, so each pointer may be used for one
    // case only.
    State* state;
    // 0 means work is due now, -1 that nothing is due at all, and a positive value the
    // milliseconds until something is.
    int64_t expected;
  };
  // Neighbouring states need different ids. One with the id and phase of its predecessor would be
  // refused and destroyed, and the check would then measure the state before it.
  const Case cases[] = {
      {"before the first tick", false, nullptr, 0},
      {"no state", true, nullptr, -1},
      {"a state with work", true, new RecordingState("busy", kStatePrepare, kPhaseGame), 0},
      {"a state that waits", true, new WaitingState(kStateException, -1), -1},
      {"a state with a due time", true, new WaitingState(kStateEnterGame, 1234), 1234},
  };
  // The flag belongs to the shared context. The checks in the loop do not abort the test when they
  // fail, so the old value is still put back after it.
  const bool firstTickDone = context.firstTickDone.load();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    context.firstTickDone.store(c.firstTickDone);
    context.SetState(std::unique_ptr<State>(c.state));
    EXPECT_EQ(UpdateMachineIdleMillis(), c.expected);
  }
  context.firstTickDone.store(firstTickDone);
}
