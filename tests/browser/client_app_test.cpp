// The client application: the browser process's switches and cookie schemes, the page object
// script, and focus reports from the page side.
#include <gtest/gtest.h>

#include "tests/browser/page_side.h"

namespace {

class ClientAppTest : public PageSideTest {};

std::vector<std::string> Names(const std::vector<CefCommandLine::Switch>& switches) {
  std::vector<std::string> names;
  for (const auto& [name, value] : switches) {
    EXPECT_TRUE(value.empty());
    names.push_back(CefStringToUtf8(name));
  }
  return names;
}

TEST_F(ClientAppTest, OnlyTheBrowserProcessGetsTheSwitches) {
  EXPECT_EQ(Names(fake_->CommandLineOf(u"")),
            (std::vector<std::string>{"process-per-site", "disable-gpu", "disable-gpu-compositing",
                                      "disable-surfaces", "enable-begin-frame-scheduling"}));
  EXPECT_TRUE(fake_->CommandLineOf(u"renderer").empty());
}

TEST_F(ClientAppTest, CookiesAreKeptForWebSchemes) {
  fake_->OpenBrowsers();  // the context-initialised call has run by then
  EXPECT_EQ(fake_->CookieSchemes(), (std::vector<CefString>{u"http", u"https"}));
}

TEST_F(ClientAppTest, PageObjectScriptIsRegistered) {
  const auto code = fake_->ExtensionCode();
  ASSERT_TRUE(code.has_value());
  const std::string text = CefStringToUtf8(*code);
  EXPECT_NE(text.find("RazUduRazOzedidov.call = function"), std::string::npos);
  EXPECT_NE(text.find("RazUduRazOzedidov.register = function"), std::string::npos);
}

TEST_F(ClientAppTest, FocusIsReportedOnlyWhenEditabilityChanges) {
  fake_->FocusNode(browser_, true);
  fake_->FocusNode(browser_, true);
  fake_->FocusNode(browser_, false);
  fake_->FocusNode(browser_, std::nullopt);
  EXPECT_EQ(SentTo(PID_BROWSER),
            (std::vector<std::string>{"FocusedNodeChanged:true", "FocusedNodeChanged:false"}));
}

}  // namespace
