// What the GTK back end reports about the desktop, against the virtual X server.
#include "platform/display_capabilities.h"
#include "tests/platform_gtk/tray_host.h"
#include "tests/platform_gtk/x_display_fixture.h"

namespace {

using GtkCapabilities = platform_test::XDisplayFixture;

TEST_F(GtkCapabilities, TheTrayHostFollowsThePanelThatOwnsTheSystemTray) {
  EXPECT_EQ(platform::GetDisplayCapabilities().trayHost, platform::TrayHost::kNone);
  {
    platform_test::TrayHost panel(x_);
    ASSERT_TRUE(panel.Start());
    EXPECT_EQ(platform::GetDisplayCapabilities().trayHost, platform::TrayHost::kXEmbed);
  }
  // The panel quit: its selection went with its window.
  EXPECT_EQ(platform::GetDisplayCapabilities().trayHost, platform::TrayHost::kNone);
}

}  // namespace
