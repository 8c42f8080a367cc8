// Opening links: only web URLs reach the opener, as one argument, without the caller waiting.
#include "platform/shell_execute.h"

#include <gtest/gtest.h>
#include <signal.h>

#include <cerrno>
#include <chrono>
#include <future>
#include <string>
#include <thread>

#include "tests/launcher/temp_dir.h"
#include "tests/platform/stand_in_opener.h"

namespace {

using platform_test::StandInOpener;

INT_PTR Open(const char* verb, const std::string& url) {
  return reinterpret_cast<INT_PTR>(ShellExecuteA(nullptr, verb, url.c_str(), nullptr, nullptr, 5));
}

TEST(ShellExecuteTest, OnlyWebUrlsReachTheOpenerUnchangedAsOneArgument) {
  StandInOpener opener;
  struct Case {
    const char* verb;
    std::string url;
    bool opens;
  };
  const Case cases[] = {
      {"open", "http://example.test/", true},
      {"open", "https://example.test/path?q=1#top", true},
      {nullptr, "HTTPS://Example.test/", true},
      // Text that a shell would act on arrives as it stands.
      {"open", "https://example.test/a b;$(touch x)`id`&c='1'\"|>out", true},
      {"open", "file:///etc/passwd", false},
      {"open", "javascript:alert(1)", false},
      {"open", "", false},
      {"open", "-https://example.test/", false},
      {"open", "--help", false},
      {"open", "https:/example.test/", false},
      {"open", "https:///etc/passwd", false},
      {"open", "example.test", false},
      {"print", "https://example.test/", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.url);
    const INT_PTR result = Open(c.verb, c.url);
    if (!c.opens) {
      EXPECT_EQ(result, SE_ERR_NOASSOC);
      continue;
    }
    EXPECT_GT(result, 32);
    // A refused text started nothing: the next report is this accepted URL's.
    const auto start = opener.NextStart();
    ASSERT_TRUE(start.has_value());
    EXPECT_EQ(start->args, std::vector<std::string>{c.url});
  }
}

TEST(ShellExecuteTest, NoOpenerOnPathFailsWithFileNotFound) {
  TempDir empty;
  const char* path = std::getenv("PATH");
  const std::string oldPath = path != nullptr ? path : "";
  setenv("PATH", empty.path().c_str(), 1);
  EXPECT_EQ(Open("open", "https://example.test/"), SE_ERR_FNF);
  setenv("PATH", oldPath.c_str(), 1);
}

TEST(ShellExecuteTest, ReturnsWhileTheOpenerRunsAndTheEndedOpenerIsReaped) {
  StandInOpener opener(/*holdUntilReleased=*/true);
  std::promise<INT_PTR> returned;
  std::future<INT_PTR> result = returned.get_future();
  std::thread caller([&returned] { returned.set_value(Open("open", "https://example.test/")); });

  const auto start = opener.NextStart();
  ASSERT_TRUE(start.has_value());
  // The stand-in is held, so a call that waited for it could not have returned.
  const bool returnedWhileHeld =
      result.wait_for(std::chrono::seconds(60)) == std::future_status::ready;
  opener.Release();
  caller.join();
  ASSERT_TRUE(returnedWhileHeld);
  EXPECT_GT(result.get(), 32);

  // An ended child that nobody reaps stays as a zombie and keeps its pid. There is no event
  // for another thread's reaping, so its end is polled for, with a generous bound.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  bool gone = false;
  while (!gone && std::chrono::steady_clock::now() < deadline) {
    gone = kill(start->pid, 0) != 0 && errno == ESRCH;
    if (!gone) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  EXPECT_TRUE(gone) << "the opener " << start->pid << " was left unreaped";
}

}  // namespace
