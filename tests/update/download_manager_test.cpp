#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/update/download_fixture.h"
#include "update/resume_file.h"
#include "update/url_join.h"

using ::testing::ElementsAre;
using ::testing::StartsWith;

class DownloadManagerTest : public DownloadTest {};

TEST(JoinUrl, JoinsWithExactlyTheSlashesGiven) {
  const std::string cases[][3] = {
      {"http://h/a", "f.bin", "http://h/a/f.bin"},
      {"http://h/a/", "f.bin", "http://h/a/f.bin"},
      {"", "f.bin", "f.bin"},
      {"http://h/", "/f.bin", "http://h//f.bin"},
      {"http://h", "", "http://h/"},
  };
  for (const auto& c : cases) EXPECT_EQ(JoinUrl(c[0], c[1]), c[2]) << c[0] << " + " << c[1];
}

// Without overrides the directory list holds the built-in URL twice; overrides replace the
// directory list, the track endpoint and the content list, but not the activity endpoint.
TEST_F(DownloadManagerTest, InitTakesEndpointOverrides) {
  WriteBytes(temp / "save/dltrace.log", "old lines\n");
  settings.directoryUrl = "https://gate.example/";
  InitManager();
  EXPECT_THAT(manager->gateUrls, ElementsAre("https://gate.example/", "https://gate.example/"));
  EXPECT_EQ(manager->trackUrl, settings.trackUrl);
  EXPECT_EQ(ReadBytes(temp / "save/dltrace.log"), "") << "the trace starts empty";
  manager->SetDlcBaseUrls({"http://answer/"});
  EXPECT_THAT(manager->dlcUrls, ElementsAre("http://answer/"));

  host.overrides.gateUrls = {"http://g1/", "http://g2/", "http://g3/"};
  host.overrides.trackUrl = "http://track/";
  host.overrides.dlcUrls = {"http://dlc/"};
  InitManager();
  EXPECT_THAT(manager->gateUrls, ElementsAre("http://g1/", "http://g2/", "http://g3/"));
  EXPECT_EQ(manager->trackUrl, "http://track/");
  EXPECT_EQ(manager->activityUrl, settings.activityUrl);
  manager->SetDlcBaseUrls({"http://answer/"});
  EXPECT_THAT(manager->dlcUrls, ElementsAre("http://dlc/"));
}

namespace {
int progressCalls = 0;
void CountProgress(int user, double bytesPerSecond) {
  if (user == 5 && bytesPerSecond >= 0) ++progressCalls;
}
}  // namespace

// Progress messages carry the totals, the last one the complete count; the cache-busting query
// is added when the directory asked for it.
TEST_F(DownloadManagerTest, PostsProgressAndAddsTheExtraQuery) {
  auto server = StartServer();
  host.webExtraParam = true;
  InitManager(100);
  servers = {server->BaseUrl()};
  const std::string bytes = Serve("p.bin", 250);
  progressCalls = 0;
  manager->DownloadFile(servers, "p.bin", Local("p.bin"), Md5OfBytes(bytes), 250, &RecordFinished,
                        &CountProgress, 5);
  manager->stats.totalBytes = 250;
  PumpUntilIdle();
  ASSERT_EQ(FinishedReports().size(), 1u);
  EXPECT_EQ(FinishedReports()[0].code, 0) << FinishedReports()[0].message;
  EXPECT_GT(progressCalls, 0) << "the transfers' speeds reach the progress callback";
  const auto progress = host.PostsOf(kDownloadProgressMessage);
  ASSERT_FALSE(progress.empty());
  EXPECT_EQ(progress.back().wParam, 250);
  EXPECT_EQ(progress.back().lParam, 250);
  for (const std::string& line : server->LogLines()) {
    EXPECT_THAT(line, StartsWith("GET /p.bin?t="));
  }
}

// While paused no waiting transfer starts; resuming starts them and reports the continuation.
TEST_F(DownloadManagerTest, PauseHoldsTransfersUntilResumed) {
  auto server = StartServer();
  InitManager(100);
  servers = {server->BaseUrl()};
  const std::string bytes = Serve("h.bin", 300);
  manager->DownloadFile(servers, "h.bin", Local("h.bin"), Md5OfBytes(bytes), 300, &RecordFinished,
                        nullptr, 0);
  manager->PauseAll();
  EXPECT_TRUE(manager->paused);
  for (int i = 0; i < 20; ++i) manager->Pump();
  EXPECT_EQ(manager->RunningCount(), 0u);
  EXPECT_TRUE(server->LogLines().empty());
  manager->ResumeAll();
  PumpUntilIdle();
  ASSERT_EQ(FinishedReports().size(), 1u);
  EXPECT_EQ(FinishedReports()[0].code, 0);
  const auto paused = host.PostsOf(kDownloadPausedMessage);
  ASSERT_EQ(paused.size(), 2u);
  EXPECT_EQ(paused[0].lParam, 1);
  EXPECT_EQ(paused[1].lParam, 0);
  // Nothing had been measured at the pause, so only the continuation is reported.
  EXPECT_THAT(host.events,
              ElementsAre("detail:16:::", "activity:click_launch_continue_download_game:::"));
}

// Transfers already handed to the transfer engine, but not yet answered, when the pause comes
// are held as well: their answers are written only after the resume.
TEST_F(DownloadManagerTest, PauseHoldsStartedTransfersUntilResumed) {
  auto server = StartServer();
  InitManager(100);
  servers = {server->BaseUrl()};
  const std::string bytes = Serve("s.bin", 300);
  manager->DownloadFile(servers, "s.bin", Local("s.bin"), Md5OfBytes(bytes), 300, &RecordFinished,
                        nullptr, 0);
  manager->Pump();  // starts the three chunk transfers, which have not connected yet
  ASSERT_EQ(manager->RunningCount(), 3u);
  manager->PauseAll();
  for (int i = 0; i < 4000 && server->LogLines().empty(); ++i) manager->Pump();
  ASSERT_FALSE(server->LogLines().empty()) << "no request was sent";
  // The server has answered it; a transfer that ignored the pause writes its bytes now.
  for (int i = 0; i < 100; ++i) manager->Pump();
  EXPECT_TRUE(ReadBytes(Local("s.bin")).empty()) << "written while paused";
  EXPECT_TRUE(FinishedReports().empty());
  manager->ResumeAll();
  PumpUntilIdle();
  ASSERT_EQ(FinishedReports().size(), 1u);
  EXPECT_EQ(FinishedReports()[0].code, 0);
  EXPECT_TRUE(ReadBytes(Local("s.bin")) == bytes);
}

// Cancelling drops every task without a report, keeps the resume files for a later download
// and clears pause and counters.
TEST_F(DownloadManagerTest, CancelAllKeepsResumeFiles) {
  auto server = StartServer({"--fault", "slow", "--rate", "2000"});
  InitManager(100);
  servers = {server->BaseUrl()};
  const std::string bytes = Serve("c.bin", 800);
  const std::string md5 = Md5OfBytes(bytes);
  manager->DownloadFile(servers, "c.bin", Local("c.bin"), md5, 800, &RecordFinished, nullptr, 0);
  while (manager->RunningCount() == 0) manager->Pump();
  manager->PauseAll();
  manager->CancelAll(kDownloadModePreDownload);
  EXPECT_TRUE(manager->Idle());
  EXPECT_FALSE(manager->paused);
  EXPECT_EQ(manager->downloadMode, kDownloadModePreDownload);
  EXPECT_EQ(manager->stats.downloadedBytes, 0);
  EXPECT_TRUE(FinishedReports().empty());
  EXPECT_TRUE(manager->HasResumeInfo(Local("c.bin"), md5));
}

// The worker's shutdown stops the engine: queued work goes without reports, queued posts are
// dropped unsent, and the pump does nothing any more.
TEST_F(DownloadManagerTest, ShutdownDropsEverything) {
  auto server = StartServer({"--fault", "slow", "--rate", "2000"});
  InitManager(100);
  servers = {server->BaseUrl()};
  Serve("s.bin", 800);
  manager->DownloadFile(servers, "s.bin", Local("s.bin"), "", 800, &RecordFinished, nullptr, 0);
  manager->PostJson("{}", server->BaseUrl() + "track", false);
  while (manager->RunningCount() == 0) manager->Pump();
  manager->Shutdown();
  EXPECT_FALSE(manager->running);
  EXPECT_TRUE(manager->Idle());
  manager->SendQueuedJson();
  manager->Pump();
  EXPECT_TRUE(FinishedReports().empty());
  for (const std::string& line : server->LogLines()) {
    EXPECT_EQ(line.find("POST"), std::string::npos) << line;
  }
}

// Once a speed was measured, pausing reports the pause and the download figures, and keeps
// them in the download log.
TEST_F(DownloadManagerTest, PauseReportsMeasuredFigures) {
  auto server = StartServer();
  InitManager();
  servers = {server->BaseUrl()};
  const std::string bytes = Serve("z.bin", 3 << 20);
  manager->DownloadFile(servers, "z.bin", Local("z.bin"), Md5OfBytes(bytes), 3 << 20,
                        &RecordFinished, nullptr, 0);
  manager->stats.totalBytes = 4 << 20;
  PumpUntilIdle();
  manager->AddSpeedSample(2 << 20);
  const auto speed = host.PostsOf(kDownloadSpeedMessage);
  ASSERT_EQ(speed.size(), 1u);
  EXPECT_EQ(speed[0].lParam, 2 << 20);
  EXPECT_EQ(speed[0].wParam, 0) << "one MiB left at two MiB/s rounds down to 0 s";

  host.log.downloadTime = 10;
  manager->PauseAll();
  ASSERT_EQ(host.events.size(), 3u);
  EXPECT_THAT(host.events[0], StartsWith("event:pause:"));
  EXPECT_THAT(host.events[1], StartsWith("detail:15:"));
  EXPECT_THAT(host.events[2], StartsWith("activity:click_launch_pause_game:"));
  EXPECT_THAT(host.events[1], ::testing::HasSubstr(":0.003:"));  // 3 MiB in GB
  EXPECT_EQ(host.log.downloadSize, 3 << 20);
  EXPECT_GE(host.log.downloadTime, 10);
}
