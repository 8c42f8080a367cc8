// Points that the game-files apply passes, for tests that stop a launcher exactly there and see
// that a restart continues the apply. The launcher itself sets no probe: only a test program
// does, before its worker thread starts.
#pragma once

enum class ApplyPoint {
  kListed,      // a file was recorded in the apply list; nothing of it is done yet
  kPatched,     // a patched file's new content was written beside its patch
  kMoved,       // a file was put in place
  kCommitting,  // every file is in place; the new map is about to be committed
};

using ApplyProbe = void (*)(ApplyPoint point);

void SetApplyProbe(ApplyProbe probe);
// Calls the probe, when one is set.
void PassApplyPoint(ApplyPoint point);
