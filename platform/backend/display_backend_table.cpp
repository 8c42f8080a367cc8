// The table of display back ends compiled into this build, and the one-time choice.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <mutex>

#include "platform/backend/display_backend.h"
#include "platform/backend/headless/headless_backend.h"
#ifdef LAUNCHER_HAVE_GTK
#include "platform/backend/gtk/gtk_backend.h"
#endif

namespace platform {

namespace {

// Preferred first. Real displays come before headless, which always starts.
const DisplayBackendEntry kBackends[] = {
#ifdef LAUNCHER_HAVE_GTK
    {"gtk", "GTK 3 windows on the reachable X11 or Wayland display", &GtkBackend::Create},
#endif
    {"headless", "memory surfaces, configurable monitors, no native windows",
     &HeadlessBackend::Create},
};

struct Choice {
  std::unique_ptr<DisplayBackend> backend;
  const char* name = nullptr;
};

Choice Choose() {
  const char* wanted = std::getenv("LAUNCHER_DISPLAY_BACKEND");
  if (wanted && *wanted) {
    for (const auto& entry : kBackends) {
      if (std::strcmp(entry.name, wanted) != 0) continue;
      if (auto backend = entry.create()) return {std::move(backend), entry.name};
    }
  }
  // An unknown or failing setting falls back to the first back end that starts.
  for (const auto& entry : kBackends) {
    if (auto backend = entry.create()) return {std::move(backend), entry.name};
  }
  return {HeadlessBackend::Create(), kBackends[std::size(kBackends) - 1].name};
}

const char* TrayHostName(TrayHost host) {
  switch (host) {
    case TrayHost::kXEmbed:
      return "xembed";
    case TrayHost::kStatusNotifier:
      return "status-notifier";
    case TrayHost::kNone:
      break;
  }
  return "none";
}

Choice* LoggedChoice() {
  auto* choice = new Choice(Choose());
  const DisplayCapabilities capabilities = choice->backend->Capabilities();
  std::fprintf(stderr, "display back end: %s (tray host: %s)\n", choice->name,
               TrayHostName(capabilities.trayHost));
  return choice;
}

Choice& Chosen() {
  // Never destroyed: windows of threads still running at exit may reach it.
  static Choice* choice = LoggedChoice();
  return *choice;
}

}  // namespace

DisplayBackend& ActiveDisplayBackend() { return *Chosen().backend; }
const char* ActiveDisplayBackendName() { return Chosen().name; }

DisplayCapabilities GetDisplayCapabilities() { return Chosen().backend->Capabilities(); }

}  // namespace platform
