// A current update state that does nothing, with the id and phase the test gives, so that a
// forms test can put the launcher into any pass and step.
#pragma once

#include "update/state.h"

class StandInState : public State {
 public:
  StandInState(int id, int phase) : State(phase), id_(id) {}
  int GetId() const override { return id_; }
  void Enter(State*) override {}
  void Update() override {}
  void Exit(State*) override {}

 private:
  int id_;
};
