// The context opens links only once its main window exists, by text or by key.
#include <gtest/gtest.h>

#include "context_fixture.h"
#include "launcher/launcher_context.h"
#include "tests/platform/stand_in_opener.h"

namespace {

constexpr const wchar_t* kMainClass = L"Launcher";

class ContextLinksTest : public ContextTest {
 protected:
  // The opener's next start is for `url` alone. Each opened link is awaited before the next
  // call, so a link that should not have been opened shows up in place of the expected one.
  void ExpectOpened(const std::string& url) {
    const auto start = opener_.NextStart();
    ASSERT_TRUE(start.has_value()) << "nothing opened " << url;
    EXPECT_EQ(start->args, std::vector<std::string>{url});
  }

  platform_test::StandInOpener opener_;
  LauncherContext& context_ = LauncherContext::GetInstance();
};

TEST_F(ContextLinksTest, OpensTheTextOrTheLinkOfAKnownKeyOnlyWithAMainWindow) {
  context_.links["Privacy"] = "https://example.test/privacy";
  context_.links["Forum_Guild"] = "http://forum.example.test/guild?id=7";

  // Nothing is opened before the main window exists.
  context_.OpenLink("https://example.test/early", false);
  context_.OpenLink("Privacy", true);

  RecordingWindows::Register(kMainClass);
  const HWND main = RecordingWindows::Create(kMainClass);
  ASSERT_NE(main, nullptr);
  context_.SetMainWindow(main);

  context_.OpenLink("Privacy", true);
  ExpectOpened("https://example.test/privacy");
  context_.OpenLink("Service", true);       // not in the map
  context_.OpenLink("", false);             // empty text
  context_.OpenLink("", true);              // empty key
  context_.OpenLink("Forum_Guild", false);  // a key given as text is no URL: refused
  context_.OpenLink("Forum_Guild", true);
  ExpectOpened("http://forum.example.test/guild?id=7");
  context_.OpenLink("https://example.test/direct", false);
  ExpectOpened("https://example.test/direct");

  // And nothing once the main window is gone.
  context_.SetMainWindow(nullptr);
  DestroyWindow(main);
  context_.OpenLink("Privacy", true);
  context_.SetMainWindow(RecordingWindows::Create(kMainClass));
  context_.OpenLink("https://example.test/last", false);
  ExpectOpened("https://example.test/last");
}

}  // namespace
