// What the main window asks of the update engine's published state (never of the state
// objects themselves): whether a pass is running and whether the launcher is busy. Any thread;
// the answer may be one transition old, which the next refresh message corrects.
#pragma once

// A launcher-files pass is current, or a game-files pass between preparing and applying.
bool IsUpdatePassRunning();
// A pass is running or a pre-download exists: closing then asks first.
bool IsLauncherBusy();
