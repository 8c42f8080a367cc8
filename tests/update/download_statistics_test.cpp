#include "update/download_statistics.h"

#include <gtest/gtest.h>

// The window keeps the last 60 samples; the speed is their truncated mean times the running
// transfers, at most once per second.
TEST(DownloadStatistics, AveragesTheSampleWindowOncePerSecond) {
  DownloadStatistics stats;
  stats.ResetAll(0);
  stats.totalBytes = 10000;
  stats.downloadedBytes = 1000;
  int64_t remaining = -1, speed = -1;
  for (int i = 0; i < 60; ++i) EXPECT_FALSE(stats.AddSample(1.0, 999, false, 1, remaining, speed));
  EXPECT_TRUE(stats.AddSample(61.0, 1000, false, 2, remaining, speed));
  EXPECT_EQ(stats.speedSamples.size(), 60u);
  EXPECT_EQ(speed, (59 + 61) / 60 * 2);  // the first sample left the window
  EXPECT_EQ(remaining, 9000 / 4);
  EXPECT_EQ(stats.currentSpeed, 4);
  EXPECT_EQ(stats.statBytes, 1000);
  EXPECT_FALSE(stats.AddSample(100.0, 1999, false, 1, remaining, speed)) << "within the second";
}

// The lowest speed is taken only with more than 30 samples; paused samples are held but give
// no speed.
TEST(DownloadStatistics, MinimumNeedsMoreThanThirtySamples) {
  DownloadStatistics stats;
  stats.ResetAll(0);
  stats.currentPath = "slow/file";
  int64_t remaining = 0, speed = 0;
  uint32_t tick = 1000;
  for (int i = 0; i < 30; ++i, tick += 1000) {
    ASSERT_TRUE(stats.AddSample(500.0, tick, false, 1, remaining, speed));
  }
  EXPECT_EQ(stats.minSpeed, DownloadStatistics::kNoMinSpeed);
  EXPECT_EQ(stats.maxSpeed, 500);
  EXPECT_TRUE(stats.AddSample(500.0, tick, false, 1, remaining, speed));
  EXPECT_EQ(stats.minSpeed, 500);
  EXPECT_EQ(stats.slowestPath, "slow/file");
  EXPECT_FALSE(stats.AddSample(10.0, tick + 5000, true, 1, remaining, speed));
  EXPECT_EQ(stats.speedSamples.size(), 32u);
  EXPECT_EQ(remaining, 0) << "no total: no remaining time";
}

TEST(DownloadStatistics, ReportsOnlyAfterASpeedWasMeasured) {
  DownloadStatistics stats;
  stats.ResetAll(1000);
  DownloadStatistics::Report report;
  EXPECT_FALSE(stats.Measure(5000, 0, report));

  stats.currentSpeed = 7;
  stats.statBytes = 3 * (1 << 20) + (1 << 19);
  ASSERT_TRUE(stats.Measure(1000, 0, report));
  EXPECT_EQ(report.seconds, 0u);
  EXPECT_EQ(report.speed, 7) << "no elapsed time: the current speed";
  ASSERT_TRUE(stats.Measure(3000, 1 << 19, report));
  EXPECT_EQ(report.seconds, 2u);
  EXPECT_EQ(report.speed, 3 * (1 << 20) / 2);
  EXPECT_EQ(report.speedText, "1.500");
  EXPECT_EQ(report.sizeText, "0.003");
}

// Progress is posted at most once a second, and always once everything has arrived.
TEST(DownloadStatistics, ProgressTurns) {
  DownloadStatistics stats;
  stats.ResetAll(0);
  stats.totalBytes = 100;
  stats.downloadedBytes = 10;
  EXPECT_TRUE(stats.TakeProgressTurn(1000, false));
  EXPECT_FALSE(stats.TakeProgressTurn(1500, false));
  EXPECT_FALSE(stats.TakeProgressTurn(2500, true));
  stats.CountBytes(90);
  EXPECT_TRUE(stats.TakeProgressTurn(1600, false));
  stats.CountBytes(-500);
  EXPECT_EQ(stats.downloadedBytes, 0);
}
