// The policies the browser handler settles itself, without its control: storage quota,
// context menus, script dialogs, console output, and the view size without a delegate.
#include <gtest/gtest.h>

#include "browser/browser_handler.h"

namespace {

class RecordedAnswer : public CefRequestCallback {
 public:
  void Continue(bool allow) override { answers.push_back(allow); }
  std::vector<bool> answers;
};

class CountedMenu : public CefMenuModel {
 public:
  explicit CountedMenu(int items) : items(items) {}
  int GetCount() override { return items; }
  bool Clear() override {
    ++clears;
    items = 0;
    return true;
  }
  int items;
  int clears = 0;
};

TEST(BrowserHandlerPolicyTest, QuotaUpToTwentyMebibytes) {
  auto handler = std::make_shared<comp::BrowserHandler>();
  const struct {
    int64_t size;
    bool allowed;
  } cases[] = {{0, true}, {20971520, true}, {20971521, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.size);
    auto answer = std::make_shared<RecordedAnswer>();
    EXPECT_TRUE(handler->OnQuotaRequest(nullptr, u"http://a.example/", c.size, answer));
    EXPECT_EQ(answer->answers, std::vector<bool>{c.allowed});
  }
}

TEST(BrowserHandlerPolicyTest, ContextMenusAreEmptied) {
  auto handler = std::make_shared<comp::BrowserHandler>();
  for (int items : {0, 3}) {
    SCOPED_TRACE(items);
    auto menu = std::make_shared<CountedMenu>(items);
    handler->OnBeforeContextMenu(nullptr, nullptr, menu);
    EXPECT_EQ(menu->items, 0);
    EXPECT_EQ(menu->clears, items > 0 ? 1 : 0);
  }
}

TEST(BrowserHandlerPolicyTest, DialogsAndConsoleStaySilent) {
  auto handler = std::make_shared<comp::BrowserHandler>();
  bool suppress = false;
  EXPECT_FALSE(handler->OnJSDialog(nullptr, u"http://a.example/", u"hello", suppress));
  EXPECT_TRUE(suppress);
  EXPECT_TRUE(handler->OnConsoleMessage(nullptr, u"log", u"page.js", 3));
}

TEST(BrowserHandlerPolicyTest, NavigationsGoOnWithoutDelegate) {
  auto handler = std::make_shared<comp::BrowserHandler>();
  EXPECT_FALSE(handler->OnBeforeBrowse(nullptr, nullptr, u"http://a.example/", false));
  // Without a host window there is no view to measure.
  CefRect rect;
  EXPECT_FALSE(handler->GetViewRect(nullptr, rect));
  int x = 0;
  int y = 0;
  EXPECT_FALSE(handler->GetScreenPoint(nullptr, 1, 2, x, y));
}

}  // namespace
