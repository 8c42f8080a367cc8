// Where a failed game-files pass comes to rest: shows the update error dialog, whose retry
// starts the game-files pass again with the game start requested.
#pragma once

#include <string>

#include "update/state.h"

class ExceptionState : public State {
 public:
  ExceptionState(int code, std::string text, std::string detail);

  int GetId() const override { return kStateException; }
  void Enter(State* previous) override;
  void Update() override {}
  void Exit(State*) override {}
  // The dialog's answer is posted to the worker.
  int64_t IdleMillis() const override { return -1; }
};

// The error dialog's answer (UI thread): true for retry.
void OnUpdateErrorAnswer(bool retry);
