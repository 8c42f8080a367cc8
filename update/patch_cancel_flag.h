#pragma once

#include <atomic>

// Set by the UI thread when the launcher closes during an update; the streamed patch
// application reads it between pieces and steps and stops. The apply state clears it before
// it starts. Atomic: it is the one value of the applier that another thread touches.
extern std::atomic<bool> PatchCancelRequested;
