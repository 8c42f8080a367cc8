// The browser runtime's manager: finds the runtime beside the launcher, starts it and tells
// the main window whether browser views can be made.
#pragma once

#include <string>

namespace comp {

// What the entry point hands the runtime when it starts it; zero-filled by the caller.
struct CefRuntimeSettings {
  int logSeverity = 0;
  int remoteDebuggingPort = 0;
};

class CefManager {
 public:
  // Made on first use. The UI thread only.
  static CefManager& GetInstance();

  CefManager(const CefManager&) = delete;
  CefManager& operator=(const CefManager&) = delete;

  // True when the folder "cef" exists in the launcher's own folder. The program search path
  // then starts with that folder, and ComSpec names "dummy_cmd.exe" in it, so that the
  // runtime's helper processes are found there. False changes nothing.
  bool PrepareRuntimePath();

  // Starts the runtime with its data in `dataFolder`; sets the initialised flag when it
  // started. This build carries no runtime binding, so the runtime does not start and the
  // main window makes placeholder views.
  bool Initialize(const std::wstring& dataFolder, const CefRuntimeSettings& settings);

  bool initialized() const { return initialized_; }
  // Cleared by the entry point once the runtime has been shut down.
  void ClearInitialized() { initialized_ = false; }

 private:
  CefManager() = default;

  bool initialized_ = false;  // UI thread only
};

}  // namespace comp
