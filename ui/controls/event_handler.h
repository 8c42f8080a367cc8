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

}  // namespace ui
