// Event handlers of a control by event type; each returns false to end the delivery.
#pragma once

#include <functional>
#include <map>
#include <vector>

#include "ui/window/event_args.h"

namespace ui {

using EventCallback = std::function<bool(EventArgs*)>;
using EventHandlerList = std::vector<EventCallback>;
using EventHandlerMap = std::map<int, EventHandlerList>;

// Calls the handlers in order and stops at the first that returns false; true when all
// returned true or there were none. The handlers run from a copy, since one may destroy the
// control that holds the list; with `alive` given, the run also stops (false) as soon as it
// answers false.
bool InvokeEventHandlers(EventHandlerList handlers, EventArgs& event,
                         const std::function<bool()>& alive = {});

}  // namespace ui
