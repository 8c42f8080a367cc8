// The launcher context as the transfer engine sees it.
#include "launcher/context_download_host.h"

#include <gtest/gtest.h>

#include "context_fixture.h"
#include "launcher/launcher_context.h"

namespace {

TEST_F(ContextTest, DownloadHostForwardsLimitsOverridesAndStatistics) {
  LauncherContext& context = LauncherContext::GetInstance();
  EnvConfig config;
  config.downloadLimit = true;
  config.downloadSpeed = 10;
  config.predlcSpeed = 20;
  context.SetEnvConfig(config);
  context.endpointOverrides.GateURLs = {"https://gate/"};
  context.endpointOverrides.DlcURLs = {"https://dlc/a/", "https://dlc/b/"};
  context.endpointOverrides.TrackURL = "https://track/";
  context.useWebExtraParam = true;
  context.SetDownloadLog(DownloadLog{false, 1, 2, 3, "1_2_3"});
  ContextDownloadHost host(context);

  EXPECT_TRUE(host.GetSpeedLimit(0).enabled);
  EXPECT_EQ(host.GetSpeedLimit(0).speed, 10);
  EXPECT_FALSE(host.GetSpeedLimit(1).enabled);
  EXPECT_EQ(host.GetSpeedLimit(1).speed, 20);
  const DownloadHost::EndpointOverrides overrides = host.GetEndpointOverrides();
  EXPECT_EQ(overrides.gateUrls, context.endpointOverrides.GateURLs);
  EXPECT_EQ(overrides.dlcUrls, context.endpointOverrides.DlcURLs);
  EXPECT_EQ(overrides.trackUrl, "https://track/");
  EXPECT_TRUE(host.UseWebExtraParam());
  EXPECT_EQ(host.GetDownloadLog().downloadTime, 3);

  // The engine's counters replace the three statistics; the rest of the record stays, and a
  // negative count is stored as 0.
  host.SetDownloadLog(DownloadHost::DownloadLog{5368709120, -1, 7});
  EXPECT_EQ(context.GetDownloadLog(), (DownloadLog{false, 5368709120, 0, 7, "1_2_3"}));
}

}  // namespace
