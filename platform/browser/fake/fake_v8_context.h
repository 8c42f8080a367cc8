// The script context of one frame of the scripted runtime, with a global "JSON" object whose
// "parse" and "stringify" work as FakeV8Value reads and writes JSON. The runtime thread only.
#pragma once

#include <memory>

#include "platform/browser/cef_v8_context.h"

namespace platform {

class FakeV8Value;
class FakeContextStack;

class FakeV8Context : public CefV8Context, public std::enable_shared_from_this<FakeV8Context> {
 public:
  FakeV8Context(FakeContextStack& stack, std::weak_ptr<CefFrame> frame,
                std::weak_ptr<CefBrowser> browser);

  bool Enter() override;
  bool Exit() override;
  CefRefPtr<CefV8Value> GetGlobal() override;
  CefRefPtr<CefFrame> GetFrame() override { return frame_.lock(); }
  CefRefPtr<CefBrowser> GetBrowser() override { return browser_.lock(); }
  bool IsSame(CefRefPtr<CefV8Context> that) override { return that.get() == this; }

 private:
  FakeContextStack& stack_;
  std::weak_ptr<CefFrame> frame_;
  std::weak_ptr<CefBrowser> browser_;
  CefRefPtr<FakeV8Value> global_;
};

}  // namespace platform
