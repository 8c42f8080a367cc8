// The table of browser runtimes compiled into this build, and the one-time choice.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/browser/browser_runtime.h"
#include "platform/browser/chromium/chromium_runtime.h"
#include "platform/browser/fake/fake_runtime.h"
#include "platform/browser/none/none_runtime.h"

namespace platform {

namespace {

const BrowserRuntimeEntry kRuntimes[] = {
    {"chromium", "Debian's headless Chromium in its own process, over its DevTools pipe",
     &ChromiumRuntime::Create, false},
    {"none", "no runtime: browser views stay empty placeholders", &NoneRuntime::Create, false},
    {"fake", "a scripted runtime on a thread of its own, driven by tests", &FakeRuntime::Create,
     true},
};

struct Choice {
  std::unique_ptr<BrowserRuntime> runtime;
  const char* name = nullptr;
};

Choice Choose() {
  const char* wanted = std::getenv("LAUNCHER_BROWSER_RUNTIME");
  const bool named = wanted && *wanted;
  if (named) {
    for (const auto& entry : kRuntimes) {
      if (std::strcmp(entry.name, wanted) != 0) continue;
      if (auto runtime = entry.create()) return {std::move(runtime), entry.name};
    }
  }
  // A named runtime that could not be made is not tried again, so its reason is logged once.
  for (const auto& entry : kRuntimes) {
    if (entry.onlyWhenNamed || (named && std::strcmp(entry.name, wanted) == 0)) continue;
    if (auto runtime = entry.create()) return {std::move(runtime), entry.name};
  }
  return {NoneRuntime::Create(), "none"};
}

Choice& Chosen() {
  // Never destroyed: runtime threads may still reach it while the process exits.
  static auto* choice = [] {
    auto* made = new Choice(Choose());
    std::fprintf(stderr, "browser runtime: %s\n", made->name);
    return made;
  }();
  return *choice;
}

}  // namespace

BrowserRuntime& ActiveBrowserRuntime() { return *Chosen().runtime; }
const char* ActiveBrowserRuntimeName() { return Chosen().name; }

}  // namespace platform
