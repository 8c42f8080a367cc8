// The switches the runtime starts its browser process with, in the order appended.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/browser/cef_types.h"

class CefCommandLine {
 public:
  // A switch and its value; the value is empty for a switch without one.
  using Switch = std::pair<CefString, CefString>;

  void AppendSwitch(const CefString& name) { switches_.emplace_back(name, CefString()); }
  void AppendSwitchWithValue(const CefString& name, const CefString& value) {
    switches_.emplace_back(name, value);
  }
  const std::vector<Switch>& switches() const { return switches_; }

 private:
  std::vector<Switch> switches_;
};
