// The events that the context builds carry the framework's language and the system's country.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "context_server_fixture.h"
#include "ui/window/global_resources.h"

namespace {

struct LocaleCase {
  const char* name;
  const char* lang;                    // LANG; LC_ALL and LC_ADDRESS are unset
  std::optional<std::string> country;  // the launcher-detail event's member, or none
};

void PrintTo(const LocaleCase& c, std::ostream* out) { *out << c.name; }

class ContextTelemetryLocaleTest : public ContextServerTest,
                                   public ::testing::WithParamInterface<LocaleCase> {
 protected:
  // The locale is set before the threads start, as it is read on the worker.
  void SetUp() override {
    unsetenv("LC_ALL");
    unsetenv("LC_ADDRESS");
    setenv("LANG", GetParam().lang, 1);
    ContextServerTest::SetUp();
  }
};

TEST_P(ContextTelemetryLocaleTest, DetailEventHasTheCountryOfTheSystemLocale) {
  context_.telemetry.ReportLauncherDetail("13", "0", "0", "0");
  const std::vector<std::string> bodies = SentBodies(0);
  ASSERT_EQ(bodies.size(), 1u);
  if (GetParam().country) {
    ExpectMember(bodies[0], "\"country\":\"" + *GetParam().country + "\"");
  } else {
    EXPECT_EQ(bodies[0].find("\"country\""), std::string::npos) << bodies[0];
  }
}

INSTANTIATE_TEST_SUITE_P(Locales, ContextTelemetryLocaleTest,
                         ::testing::Values(LocaleCase{"German", "de_DE.UTF-8", "DE"},
                                           LocaleCase{"Plain", "C.UTF-8", std::nullopt}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ContextServerTest, LauncherEventHasTheLanguageTheFrameworkUsesNow) {
  context_.telemetry.ReportLauncherEvent("", "", "", "done", "", true);
  // The event is built when its task runs on the worker: the language changes after that.
  ASSERT_EQ(SentBodies(0).size(), 1u);
  ui::GlobalResources::SetLanguage(L"ja");
  context_.telemetry.ReportLauncherEvent("", "", "", "done", "", true);
  const std::vector<std::string> bodies = SentBodies(0);
  ASSERT_EQ(bodies.size(), 2u);
  ExpectMember(bodies[0], R"("system_language":"zh_CN")");
  ExpectMember(bodies[1], R"("system_language":"ja")");
}

}  // namespace
