// What the GTK back end reports about the desktop, against the virtual X server and a private
// session bus.
#include "platform/display_capabilities.h"
#include "tests/platform_gtk/private_session_bus.h"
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

TEST_F(GtkCapabilities, AStatusNotifierWatcherOnTheSessionBusWinsOverTheXEmbedArea) {
  platform_test::PrivateSessionBus bus;
  ASSERT_TRUE(bus.ok()) << "no private session bus";
  platform_test::TrayHost panel(x_);
  ASSERT_TRUE(panel.Start());
  // A bus without a watcher: the XEmbed area is what there is.
  EXPECT_EQ(platform::GetDisplayCapabilities().trayHost, platform::TrayHost::kXEmbed);
  ASSERT_TRUE(bus.Own("org.kde.StatusNotifierWatcher"));
  EXPECT_EQ(platform::GetDisplayCapabilities().trayHost, platform::TrayHost::kStatusNotifier);
}

}  // namespace
