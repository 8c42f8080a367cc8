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

// Progress messages carry the totals, the last one the complete count; the cache-busting query
// is added when the directory asked for it.
TEST_F(DownloadManagerTest, PostsProgressAndAddsTheExtraQuery) {
  auto server = StartServer();
  host.webExtraParam = true;
  InitManager(100);
  manager->activeUrls = {server->BaseUrl()};
  const std::string bytes = Serve("p.bin", 250);
  manager->DownloadFile("p.bin", Local("p.bin"), Md5OfBytes(bytes), 250, &RecordFinished, nullptr,
                        0);
  manager->stats.totalBytes = 250;
  PumpUntilIdle();
  ASSERT_EQ(FinishedReports().size(), 1u);
  EXPECT_EQ(FinishedReports()[0].code, 0) << FinishedReports()[0].message;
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
  manager->activeUrls = {server->BaseUrl()};
  const std::string bytes = Serve("h.bin", 300);
  manager->DownloadFile("h.bin", Local("h.bin"), Md5OfBytes(bytes), 300, &RecordFinished, nullptr,
                        0);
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

// Cancelling drops every task without a report, keeps the resume files for a later download
// and clears pause and counters.
TEST_F(DownloadManagerTest, CancelAllKeepsResumeFiles) {
  auto server = StartServer({"--fault", "slow", "--rate", "2000"});
  InitManager(100);
  manager->activeUrls = {server->BaseUrl()};
  const std::string bytes = Serve("c.bin", 800);
  const std::string md5 = Md5OfBytes(bytes);
  manager->DownloadFile("c.bin", Local("c.bin"), md5, 800, &RecordFinished, nullptr, 0);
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
