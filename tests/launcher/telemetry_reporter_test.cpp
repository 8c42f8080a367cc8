#include "launcher/telemetry_reporter.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "tests/launcher/telemetry_fixture.h"
#include "tests/launcher/temp_dir.h"
#include "tests/update/content_server_process.h"
#include "tests/update/recording_host.h"
#include "update/download_manager.h"

namespace {

// A worker thread that runs posted tasks one after another, in posting order.
class TestWorker {
 public:
  TestWorker() : thread_([this] { Run(); }) {}
  ~TestWorker() {
    {
      std::lock_guard<std::mutex> guard(mutex_);
      stopping_ = true;
    }
    wake_.notify_one();
    thread_.join();
  }

  bool Post(std::function<void()> task) {
    {
      std::lock_guard<std::mutex> guard(mutex_);
      tasks_.push_back(std::move(task));
    }
    wake_.notify_one();
    return true;
  }

  // Runs `task` on the worker after everything posted before it, and waits for it.
  void RunAndWait(std::function<void()> task) {
    std::promise<void> done;
    Post([&] {
      task();
      done.set_value();
    });
    done.get_future().wait();
  }

  std::thread::id id() const { return thread_.get_id(); }

 private:
  void Run() {
    for (;;) {
      std::function<void()> task;
      {
        std::unique_lock<std::mutex> lock(mutex_);
        wake_.wait(lock, [this] { return stopping_ || !tasks_.empty(); });
        if (tasks_.empty()) return;
        task = std::move(tasks_.front());
        tasks_.pop_front();
      }
      task();
    }
  }

  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<std::function<void()>> tasks_;  // guarded by mutex_
  bool stopping_ = false;                    // guarded by mutex_
  std::thread thread_;
};

const char* kToken = "0123456789abcdef01234567";

// The requests the server saw, as "METHOD target" and the body of posts.
struct Seen {
  std::string request;
  std::string body;
};

std::vector<Seen> SeenRequests(const ContentServerProcess& server) {
  std::vector<Seen> seen;
  for (const std::string& line : server.LogLines()) {
    const size_t range = line.find(" range=");
    const size_t body = line.find(" body=");
    seen.push_back(
        {line.substr(0, range), body == std::string::npos ? std::string() : line.substr(body + 6)});
  }
  return seen;
}

class TelemetryReporterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(server_.ok());
    DownloadSettings settings;
    settings.trackUrl = server_.BaseUrl() + "track/json_track?token=" + kToken;
    settings.activityUrl = server_.BaseUrl() + "v1/adjust";
    settings.saveFolder = dir_.Sub("save");
    worker_.RunAndWait([&] {
      downloads_.Init(&host_, settings);
      downloads_.stats.maxSpeed = 3145728;
      downloads_.stats.slowestPath = "update/a.dat";
    });
  }
  void TearDown() override {
    worker_.RunAndWait([&] { downloads_.Shutdown(); });
  }

  TelemetryReporter MakeReporter(TelemetryInputs inputs) {
    return TelemetryReporter(
        [this](std::function<void()> task) { return worker_.Post(std::move(task)); },
        [this, inputs] {
          EXPECT_EQ(std::this_thread::get_id(), worker_.id());
          return inputs;
        },
        downloads_);
  }

  std::string TrackTarget() const { return std::string("POST /track/json_track?token=") + kToken; }

  TempDir dir_;
  ContentServerProcess server_{dir_.path().string(), dir_.Sub("requests.log")};
  RecordingHost host_;
  DownloadManager downloads_;
  TestWorker worker_;
};

TEST_F(TelemetryReporterTest, SendsImmediateEventsAtOnceAndQueuesTheOthersInOrder) {
  TelemetryReporter reporter = MakeReporter(FixedTelemetryInputs());
  // Called from this thread; built and sent on the worker.
  reporter.ReportUiClick("Click_Button", "INSTALL");
  reporter.ReportSettingEvent("0", "1", 300, 0);
  reporter.ReportLauncherDetail("15", "2.250", "1.500", "42");
  reporter.ReportActivity("click_launch_pause_game", "2.250", "1.500", "42");
  reporter.ReportLauncherEvent("", "2.250", "1.500", "PAUSE", "", true);
  reporter.ReportLauncherEvent("queued", "", "", "", "install", false);
  worker_.RunAndWait([] {});

  const std::vector<Seen> immediate = SeenRequests(server_);
  ASSERT_EQ(immediate.size(), 3u);
  EXPECT_EQ(immediate[0].request, TrackTarget());
  EXPECT_EQ(immediate[0].body, kExpectedLauncherDetail);
  EXPECT_EQ(immediate[1].request, "GET /v1/adjust?" + kExpectedActivity);
  EXPECT_EQ(immediate[2].request, TrackTarget());
  EXPECT_EQ(immediate[2].body, kExpectedLauncherEvent);

  // The queue drains one body per call, first in first out.
  for (int i = 0; i < 4; ++i) worker_.RunAndWait([&] { downloads_.SendQueuedJson(); });
  const std::vector<Seen> all = SeenRequests(server_);
  ASSERT_EQ(all.size(), 6u);
  EXPECT_EQ(all[3].request, TrackTarget());
  EXPECT_EQ(all[3].body, kExpectedUiClick);
  EXPECT_EQ(all[4].body, kExpectedSettingEvent);
  EXPECT_NE(all[5].body.find("\"print_info\":\"queued\""), std::string::npos) << all[5].body;
  EXPECT_NE(all[5].body.find("\"step\":\"install\""), std::string::npos) << all[5].body;
}

TEST_F(TelemetryReporterTest, ReadsTheDownloadStatisticsWhenTheEventIsBuilt) {
  TelemetryReporter reporter = MakeReporter(FixedTelemetryInputs());
  worker_.RunAndWait([&] {
    downloads_.stats.minSpeed = 1048576;
    downloads_.stats.slowestPath = "update/slow.bin";
  });
  reporter.ReportLauncherDetail("22", "1", "2", "3");
  worker_.RunAndWait([] {});
  const std::vector<Seen> seen = SeenRequests(server_);
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_NE(seen[0].body.find("\"lowest_speed\":\"1.000\""), std::string::npos) << seen[0].body;
  EXPECT_NE(seen[0].body.find("\"lowest_speed_location\":\"update/slow.bin\""), std::string::npos);
}

TEST_F(TelemetryReporterTest, DropsEventsWhenTheWorkerHasNoLoop) {
  bool gathered = false;
  TelemetryReporter reporter([](std::function<void()>) { return false; },
                             [&] {
                               gathered = true;
                               return FixedTelemetryInputs();
                             },
                             downloads_);
  reporter.ReportLauncherDetail("13", "0", "0", "0");
  reporter.ReportActivity("click_launch_start_open", "0", "0", "0");
  worker_.RunAndWait([&] { downloads_.SendQueuedJson(); });
  EXPECT_FALSE(gathered);
  EXPECT_TRUE(SeenRequests(server_).empty());
}

}  // namespace
