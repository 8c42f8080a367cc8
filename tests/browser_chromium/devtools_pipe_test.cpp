// The pieces under the Chromium runtime: the pipe's framing, base64, when frames are taken,
// the document script's natives, and the browser program over its pipe.
#include <gtest/gtest.h>
#include <signal.h>

#include <algorithm>
#include <filesystem>
#include <future>
#include <thread>

#include "platform/browser/chromium/base64_text.h"
#include "platform/browser/chromium/chromium_process.h"
#include "platform/browser/chromium/devtools_connection.h"
#include "platform/browser/chromium/devtools_framer.h"
#include "platform/browser/chromium/frame_pump.h"
#include "platform/browser/chromium/page_script.h"
#include "tests/browser_chromium/process_group.h"

namespace {

using platform::ChromiumProcess;
using platform::DevToolsConnection;
using platform::DevToolsFramer;
using platform::GroupEnds;

TEST(DevToolsFramerTest, SplitsFramesWhereverTheReadsEnd) {
  DevToolsFramer framer;
  std::string bytes = DevToolsFramer::Encode(Json::Value(Json::objectValue));
  Json::Value second;
  second["id"] = 7;
  second["text"] = "a\xc3\xa9";
  bytes += DevToolsFramer::Encode(second);
  ASSERT_EQ(bytes.back(), '\0');
  // Fed one byte at a time, the two messages come out whole and in order.
  std::vector<Json::Value> got;
  for (char c : bytes) {
    for (auto& message : framer.Feed(std::string_view(&c, 1))) got.push_back(message);
  }
  ASSERT_EQ(got.size(), 2u);
  EXPECT_EQ(got[1]["id"].asInt(), 7);
  EXPECT_EQ(got[1]["text"].asString(), "a\xc3\xa9");

  // Frames that are no JSON object are dropped; the next one still arrives.
  const std::string bad("{\"id\":\0[1]\0{\"id\":2}\0", 20);
  const auto after = framer.Feed(bad);
  ASSERT_EQ(after.size(), 1u);
  EXPECT_EQ(after[0]["id"].asInt(), 2);
  EXPECT_EQ(framer.dropped(), 2);
}

TEST(Base64Test, DecodesAndRefuses) {
  const struct {
    const char* text;
    std::optional<std::string> bytes;
  } cases[] = {
      {"", std::string()},        {"TWFu", std::string("Man")}, {"TWE=", std::string("Ma")},
      {"TQ==", std::string("M")}, {"TQ=", std::nullopt},        {"T$==", std::nullopt},
      {"TWFu\n", std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const auto decoded = platform::DecodeBase64(c.text);
    ASSERT_EQ(decoded.has_value(), c.bytes.has_value());
    if (decoded) {
      EXPECT_EQ(std::string(decoded->begin(), decoded->end()), *c.bytes);
    }
  }
}

TEST(FramePumpTest, ScreenshotsOnlyAfterDamageWhileThePictureChangesAndSettlesOnce) {
  platform::FramePump pump;
  // The first frame is always taken; a new picture is followed by one more screenshot, which
  // shows the same picture: the page is at rest.
  EXPECT_TRUE(pump.NextWantsScreenshot());
  pump.Answered(true, true, true);
  EXPECT_TRUE(pump.NextWantsScreenshot());
  pump.Answered(true, true, false);
  // Its echo is no change.
  EXPECT_FALSE(pump.NextWantsScreenshot());
  pump.Answered(true, false, false);
  int shots = 0;
  for (int i = 0; i < 200; ++i) {
    const bool shot = pump.NextWantsScreenshot();
    shots += shot;
    pump.Answered(shot, shot, false);
  }
  // A quiet page gets one settling screenshot and then only slow, plain frames.
  EXPECT_EQ(shots, 1);
  EXPECT_EQ(pump.interval(), platform::FramePump::kQuietInterval);

  // A change is taken on the next frame, at the busy pace, and a page in motion on every frame.
  EXPECT_FALSE(pump.NextWantsScreenshot());
  pump.Answered(true, false, false);
  EXPECT_EQ(pump.interval(), platform::FramePump::kBusyInterval);
  for (int frame = 0; frame < 3; ++frame) {
    EXPECT_TRUE(pump.NextWantsScreenshot());
    pump.Answered(true, true, true);
  }
  // A screenshot that failed is asked again.
  EXPECT_TRUE(pump.NextWantsScreenshot());
  pump.Answered(true, false, false);
  EXPECT_TRUE(pump.NextWantsScreenshot());
}

TEST(PageScriptTest, NativeDeclarationsBecomeCarrierCalls) {
  const std::string code =
      "(function() {\n  x.call = function(a) {\n    native function call();\n"
      "    return call(a);\n  };\n  native  function   reg_1( ) ;\n})();";
  const std::string made = platform::PageScript::TranslateNatives(code);
  EXPECT_EQ(made.find("native function"), std::string::npos);
  EXPECT_NE(made.find("function call() { return __launcherPage.native('call', arguments); }"),
            std::string::npos);
  EXPECT_NE(made.find("function reg_1() { return __launcherPage.native('reg_1', arguments); }"),
            std::string::npos);
  EXPECT_NE(made.find("return call(a);"), std::string::npos);
}

TEST(ChromiumProcessTest, FindsProgramsAlongPathOnly) {
  EXPECT_TRUE(ChromiumProcess::FindProgram("sh").has_value());
  EXPECT_FALSE(ChromiumProcess::FindProgram("no-such-program-here").has_value());
  EXPECT_FALSE(ChromiumProcess::FindProgram("/bin/sh").has_value());
  EXPECT_FALSE(ChromiumProcess::FindProgram("").has_value());
}

class ChromiumPipeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    program_ = ChromiumProcess::FindProgram(ChromiumProcess::kProgramName);
    if (!program_) GTEST_SKIP() << "chromium-headless-shell is not installed (tools/setup.sh)";
    profile_ =
        std::filesystem::temp_directory_path() / ("chromium-pipe-test-" + std::to_string(getpid()));
  }
  void TearDown() override {
    std::error_code ignored;
    std::filesystem::remove_all(profile_, ignored);
  }
  std::vector<std::string> Arguments() {
    std::vector<std::string> arguments{"--user-data-dir=" + profile_.string(), "--no-first-run",
                                       "--disable-background-networking", "--disable-gpu"};
    if (geteuid() == 0) arguments.push_back("--no-sandbox");
    return arguments;
  }

  std::optional<std::string> program_;
  std::filesystem::path profile_;
};

TEST_F(ChromiumPipeTest, AnswersOverThePipeAndEndsWhenThePipeCloses) {
  ChromiumProcess process;
  std::string error;
  ASSERT_TRUE(process.Start(*program_, Arguments(), "", &error)) << error;
  std::promise<void> closed;
  auto ended = closed.get_future();
  std::vector<std::string> events;
  {
    DevToolsConnection connection(
        process.commandFd(), process.answerFd(),
        [&](const std::string& method, const Json::Value&, const std::string&) {
          events.push_back(method);
        },
        [&] { closed.set_value(); });
    const auto version =
        connection.Call("Browser.getVersion", Json::Value(), "", std::chrono::seconds(30));
    ASSERT_TRUE(version.ok) << version.error;
    EXPECT_NE(version.result["product"].asString().find("Chrome"), std::string::npos);

    const auto unknown =
        connection.Call("No.suchCommand", Json::Value(), "", std::chrono::seconds(30));
    EXPECT_FALSE(unknown.ok);
    EXPECT_FALSE(unknown.error.empty());

    // Events of the browser's own session arrive without a session id.
    Json::Value discover;
    discover["discover"] = true;
    ASSERT_TRUE(
        connection.Call("Target.setDiscoverTargets", discover, "", std::chrono::seconds(30)).ok);
    Json::Value page;
    page["url"] = "about:blank";
    ASSERT_TRUE(connection.Call("Target.createTarget", page, "", std::chrono::seconds(30)).ok);

    // Only our command end closes: the program notices and goes by itself, closing its end.
    EXPECT_TRUE(process.Stop(std::chrono::seconds(60)));
    ASSERT_EQ(ended.wait_for(std::chrono::seconds(60)), std::future_status::ready);
    // A command after the end fails at once.
    EXPECT_FALSE(connection.Send("Browser.getVersion", Json::Value(), ""));
  }
  EXPECT_NE(std::find(events.begin(), events.end(), "Target.targetCreated"), events.end());
}

TEST_F(ChromiumPipeTest, StopEndsTheWholeProcessGroup) {
  ChromiumProcess process;
  std::string error;
  ASSERT_TRUE(process.Start(*program_, Arguments(), "", &error)) << error;
  const pid_t group = process.pid();
  {
    DevToolsConnection connection(process.commandFd(), process.answerFd(), nullptr, nullptr);
    ASSERT_TRUE(
        connection.Call("Browser.getVersion", Json::Value(), "", std::chrono::seconds(30)).ok);
    process.Stop(std::chrono::milliseconds(0));
  }
  EXPECT_TRUE(GroupEnds(group));
}

TEST(ChromiumProcessStartTest, AMissingProgramIsAnError) {
  ChromiumProcess process;
  std::string error;
  EXPECT_FALSE(process.Start("/no/such/program", {}, "", &error));
  EXPECT_NE(error.find("/no/such/program"), std::string::npos);
  EXPECT_EQ(process.commandFd(), -1);
}

}  // namespace
