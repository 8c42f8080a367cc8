// The browser runtime's manager: finds the runtime beside the launcher, starts it, keeps the
// count of open browsers and ends the UI loop once they are closed.
#pragma once

#include <string>

#include "base/support_weak_callback.h"
#include "platform/browser/cef_settings.h"

namespace comp {

class CefManager : public virtual base::SupportWeakCallback {
 public:
  // How often, and how far apart, the quit looks for open browsers before it gives up on
  // them: at most five seconds.
  static constexpr int kQuitChecks = 10;
  static constexpr long long kQuitCheckMicroseconds = 500000;

  // Made on first use; any thread.
  static CefManager& GetInstance();

  CefManager(const CefManager&) = delete;
  CefManager& operator=(const CefManager&) = delete;

  // True when the folder "cef" exists in the launcher's own folder. The program search path
  // then starts with that folder, and ComSpec names "dummy_cmd.exe" in it, so that the
  // runtime's helper processes are found there. False changes nothing.
  bool PrepareRuntimePath();

  // Starts the runtime with its data in `dataFolder` (ending with a separator), filling
  // `settings` in place; sets the initialised flag when it started. The main thread, before
  // the UI loop.
  bool Initialize(const std::wstring& dataFolder, CefSettings& settings);
  void FillSettings(const std::wstring& dataFolder, CefSettings& settings);

  // Ends the UI loop with the code once no browser is open, or once the checks ran out while
  // some still are. The UI thread.
  void PostQuitMessage(int exitCode);

  bool initialized() const { return initialized_; }
  // Cleared by the entry point once the runtime has been shut down.
  void ClearInitialized() { initialized_ = false; }
  bool offscreen_rendering() const { return offscreen_rendering_; }
  // The browsers created and not yet closed, counted by their handlers. The UI thread.
  int browser_count() const { return browser_count_; }
  void AddBrowserCount(int change) { browser_count_ += change; }

 private:
  CefManager() = default;

  void QuitWhenClosed(int exitCode, int checksLeft);

  int browser_count_ = 0;            // UI thread only
  bool offscreen_rendering_ = true;  // written before the UI loop starts
  bool initialized_ = false;         // written before and after the UI loop
};

}  // namespace comp
