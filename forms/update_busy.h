// What the settings pages and the pre-download panel ask of the update engine's published
// state (never of the state objects): the idle rule, a running game-files step and the busy
// test of the pre-download buttons. Any thread; an answer may be one transition old, and the
// next refresh message corrects it.
#pragma once

// No state is current, or a game-files state outside the steps 1..6 is (ready, error).
bool IsUpdateIdle();
// A game-files state among the steps 1..6 (prepare to apply) is current.
bool IsGameStepRunning();
// Prepare, remote request, version check, download or apply is current, in either pass.
// Before the worker's first tick nothing is current, so nothing is busy.
bool IsUpdateBusy();
