// The page side of the scripted runtime with the launcher's client application: a started
// runtime, one browser of a client that handles nothing, and helpers that build a page's
// script values and read the messages the page side sent.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "browser/client_app.h"
#include "platform/browser/cef_browser_host.h"
#include "platform/browser/cef_client.h"
#include "platform/browser/cef_process_message.h"
#include "platform/browser/cef_runtime_api.h"
#include "platform/browser/cef_string_conversion.h"
#include "platform/browser/fake/fake_runtime.h"
#include "platform/browser/fake/fake_v8_value.h"

class PageSideTest : public ::testing::Test {
 public:
  using Value = platform::FakeV8Value;

  void SetUp() override {
    ASSERT_NE(fake_, nullptr);
    fake_->Reset();
    app_ = std::make_shared<comp::ClientApp>();
    CefSettings settings;
    ASSERT_TRUE(CefInitialize(CefMainArgs(), settings, app_));
    fake_->WebKitInitialized();
    ASSERT_TRUE(CefBrowserHost::CreateBrowser(CefWindowInfo(), std::make_shared<CefClient>(), u"",
                                              CefBrowserSettings()));
    browser_ = fake_->CompleteCreation();
    ASSERT_GT(browser_, 0);
  }
  void TearDown() override { fake_->Reset(); }

  int64_t MainFrame() const { return int64_t{browser_} * 100; }

  // A page function that appends "name(arguments)" to the calls and returns `result`.
  CefRefPtr<CefV8Value> Recorder(const std::string& name, CefRefPtr<CefV8Value> result = nullptr) {
    return Value::Function([this, name, result](const CefV8ValueList& arguments) {
      std::string text = name + "(";
      for (size_t i = 0; i < arguments.size(); ++i) {
        text += (i ? "," : "") + Value::Stringify(arguments[i]);
      }
      calls_.push_back(text + ")");
      return result;
    });
  }

  // The messages to the side as "name:arg|arg|...".
  std::vector<std::string> SentTo(cef_process_id_t side) {
    std::vector<std::string> lines;
    for (const auto& message : fake_->TakeMessages(side)) {
      std::string line = CefStringToUtf8(message->GetName()) + ":";
      bool first = true;
      for (const auto& value : message->GetArgumentList().values()) {
        line += first ? "" : "|";
        first = false;
        if (const bool* flag = std::get_if<bool>(&value)) line += *flag ? "true" : "false";
        if (const int* number = std::get_if<int>(&value)) line += std::to_string(*number);
        if (const CefString* text = std::get_if<CefString>(&value)) line += CefStringToUtf8(*text);
      }
      lines.push_back(line);
    }
    return lines;
  }

  platform::FakeRuntime* fake_ = platform::FakeRuntime::Active();
  CefRefPtr<comp::ClientApp> app_;
  int browser_ = -1;
  std::vector<std::string> calls_;  // the runtime thread, read after each driving call
};
