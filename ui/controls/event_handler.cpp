/*
 * Delivers one event along a handler list, checking after each handler, even the last, whether to
 * go on.
 */
#include "ui/controls/event_handler.h"

namespace ui {

bool InvokeEventHandlers(EventHandlerList handlers, EventArgs& event,
                         const std::function<bool()>& alive) {
  for (const EventCallback& handler : handlers) {
    if (!handler(&event)) return false;
    if (alive && !alive()) return false;
  }
  return true;
}

}  // namespace ui
