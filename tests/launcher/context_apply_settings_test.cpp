// Settings changed in the settings window: taken over, saved, the autostart entry written or
// removed, and reported by a setting event that reaches a loopback server.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "context_server_fixture.h"
#include "launcher/launcher_context.h"
#include "platform/autostart_entry.h"

namespace {

class ApplySettingsTest : public ContextServerTest {
 protected:
  // RunOn waits until the task has run, so capturing the caller's settings by reference is sound
  // and the results can be checked right after the call.
  void Apply(const EnvConfig& edited) {
    RunOn(base::kThreadUI, [&] { context_.ApplySettings(edited); });
  }

  // Reads the saved file through the context itself: the running settings are set aside, replaced
  // by defaults so that nothing old can pass for loaded, and put back after the load. The language
  // code is copied from the running settings, so comparing the result with them says nothing about
  // the code in the file.
  EnvConfig SavedSettings() {
    const EnvConfig running = context_.GetEnvConfig();
    context_.SetEnvConfig(EnvConfig());
    EXPECT_TRUE(context_.LoadEnvConfig());
    EnvConfig saved = context_.GetEnvConfig();
    context_.SetEnvConfig(running);
    saved.languageCode = running.languageCode;
    return saved;
  }

  // The entry holds a command line, so the path of the running test program is put in quotes,
  // which keeps a path with blanks together.
  static std::wstring QuotedLauncherPath() {
    return L"\"" + std::filesystem::read_symlink("/proc/self/exe").wstring() + L"\"";
  }

  // Names the entry that the context is expected to write. Under another name the tests would read
  // an entry that the context never touches.
  const platform::AutostartEntry autostart_{L"TAVLauncher"};
};

TEST_F(ApplySettingsTest, OnlyTheSpeedChangedIsSavedAndReportedWithoutAutostartOrCloseTexts) {
  EnvConfig edited = context_.GetEnvConfig();
  edited.downloadLimit = true;
  edited.downloadSpeed = 300;
  Apply(edited);
  EXPECT_EQ(context_.GetEnvConfig(), edited);
  EXPECT_EQ(SavedSettings(), edited);
  EXPECT_FALSE(context_.languageChanged);

  const std::vector<std::string> bodies = SentBodies();
  ASSERT_EQ(bodies.size(), 1u);
  // The unchanged autostart and close settings give empty texts, which the event leaves out.
  EXPECT_EQ(bodies[0].find("close_set"), std::string::npos) << bodies[0];
  EXPECT_EQ(bodies[0].find("if_autostart"), std::string::npos) << bodies[0];
  // Numbers travel as texts in the event. The download limit is on and gives its speed, 300, while
  // the unchanged pre-download limit gives 0.
  ExpectMember(bodies[0], R"("install_speed_limit":"300")");
  ExpectMember(bodies[0], R"("pre_install_speed_limit":"0")");
}

TEST_F(ApplySettingsTest, NothingChangedWritesAndReportsNothing) {
  Apply(context_.GetEnvConfig());
  // The launcher folder is new for each test, so a missing file proves that nothing was saved.
  EXPECT_FALSE(std::filesystem::exists(SaveFile("EnvConfig.json")));
  EXPECT_TRUE(SentBodies().empty());
}

TEST_F(ApplySettingsTest, AnUnknownLanguageIndexFallsBackToEnglish) {
  EnvConfig edited = context_.GetEnvConfig();
  // The index has no language of its own: the code becomes "en", but the index is saved as it was
  // given, 25.
  edited.languageType = 25;
  Apply(edited);
  EXPECT_EQ(context_.GetEnvConfig().languageCode, "en");
  EXPECT_TRUE(context_.languageChanged);
  EXPECT_EQ(SavedSettings().languageType, 25);

  // A known index after the fallback shows that the code is worked out anew on each change.
  edited.languageType = 4;
  Apply(edited);
  EXPECT_EQ(context_.GetEnvConfig().languageCode, "zh_TW");
}

TEST_F(ApplySettingsTest, AutostartEntryFollowsTheSetting) {
  EnvConfig edited = context_.GetEnvConfig();
  edited.automaticStart = true;
  edited.closeToHide = true;
  Apply(edited);
  std::wstring command;
  ASSERT_TRUE(autostart_.Read(command));
  EXPECT_EQ(command, QuotedLauncherPath());
  EXPECT_TRUE(context_.GetEnvConfig().automaticStart);
  EXPECT_TRUE(SavedSettings().automaticStart);

  edited.automaticStart = false;
  edited.closeToHide = false;
  Apply(edited);
  EXPECT_FALSE(std::filesystem::exists(autostart_.Path()));
  EXPECT_FALSE(SavedSettings().automaticStart);

  const std::vector<std::string> both = SentBodies(3);
  ASSERT_EQ(both.size(), 2u);
  // The two settings report "off" differently: autostart goes from 1 to 0, the close setting from
  // 1 to 2. A 0 for the close setting would fail here.
  ExpectMember(both[0], R"("if_autostart":"1")");
  ExpectMember(both[0], R"("close_set":"1")");
  ExpectMember(both[1], R"("if_autostart":"0")");
  ExpectMember(both[1], R"("close_set":"2")");
}

TEST_F(ApplySettingsTest, AnEntryThatAlreadyHoldsTheLauncherIsLeftAlone) {
  ASSERT_TRUE(autostart_.Write(QuotedLauncherPath()));
  // Dating the file back a day makes a rewrite visible, even one with the same content, because it
  // would bring the time up to now.
  const auto old = std::filesystem::file_time_type::clock::now() - std::chrono::hours(24);
  std::filesystem::last_write_time(autostart_.Path(), old);
  EnvConfig edited = context_.GetEnvConfig();
  edited.automaticStart = true;
  Apply(edited);
  EXPECT_EQ(std::filesystem::last_write_time(autostart_.Path()), old);
  EXPECT_TRUE(SavedSettings().automaticStart);
}

TEST_F(ApplySettingsTest, AutostartThatCannotBeWrittenIsSavedOff) {
  // A file where the autostart folder belongs makes every entry unwritable.
  std::filesystem::create_directories(root_.path() / "config");
  std::ofstream(root_.path() / "config" / "autostart") << "not a folder";
  EnvConfig edited = context_.GetEnvConfig();
  edited.automaticStart = true;
  // Changed in the same edit to show that a failed autostart entry does not keep the other
  // settings from being saved and reported.
  edited.predlcLimit = true;
  edited.predlcSpeed = 50;
  Apply(edited);
  EXPECT_FALSE(context_.GetEnvConfig().automaticStart);
  const EnvConfig saved = SavedSettings();
  EXPECT_FALSE(saved.automaticStart);
  EXPECT_TRUE(saved.predlcLimit);

  const std::vector<std::string> bodies = SentBodies();
  ASSERT_EQ(bodies.size(), 1u);
  // The event tells the outcome, not the wish: autostart was asked for, but 0 is reported.
  ExpectMember(bodies[0], R"("if_autostart":"0")");
  ExpectMember(bodies[0], R"("pre_install_speed_limit":"50")");
}

}  // namespace
