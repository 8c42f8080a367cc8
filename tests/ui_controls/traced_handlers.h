// Event handlers for dispatch tests: each records its name in a trace and answers as told.
#pragma once

#include <string>

#include "ui/controls/control.h"

namespace ui {

enum Answer { kNone, kTrue, kFalse };

// Adds to the list of `type` a handler that appends `name` to `trace` and returns the answer;
// kNone adds nothing.
inline void AddHandler(EventHandlerMap& map, int type, Answer answer, std::string& trace,
                       const char* name) {
  if (answer == kNone) return;
  map[type].push_back([answer, &trace, name](EventArgs*) {
    trace += name;
    return answer == kTrue;
  });
}

}  // namespace ui
