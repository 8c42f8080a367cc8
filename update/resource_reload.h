// The hop to the UI thread after the launcher's resource archive was replaced or removed: the
// UI reopens the archive and reloads the language and the channel configuration, clears the
// context's resourcesUpdated marker and then posts the continuation to the worker thread.
#pragma once

#include <functional>

#include "base/task_closure.h"

// Installed by the UI framework: reopens the archive, the language and the channel
// configuration. Runs on the UI thread.
void SetResourceReloader(std::function<void()> reloader);
// Worker thread. False when the UI thread has no loop (the continuation is then dropped).
bool ReloadResourcesThen(base::TaskClosure continuation);
