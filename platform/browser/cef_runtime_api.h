// Starting and ending the runtime in the launcher's process.
#pragma once

#include "platform/browser/cef_settings.h"
#include "platform/browser/cef_types.h"

class CefApp;

// 0 or more when this process is not the runtime's browser process (its exit code); -1 when it
// is and start-up goes on.
int CefExecuteProcess(const CefMainArgs& args, CefRefPtr<CefApp> app);
// Starts the runtime; false when it cannot run.
bool CefInitialize(const CefMainArgs& args, const CefSettings& settings, CefRefPtr<CefApp> app);
// Ends the runtime after the UI loop.
void cef_shutdown();
