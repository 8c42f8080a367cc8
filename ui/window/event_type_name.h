// The event types that skin files name in Event and BubbledEvent elements.
#pragma once

#include <string>

namespace ui {

// The type of an event name (exact, case-sensitive); kEventNone for any other text.
int EventTypeFromName(const std::wstring& name);

}  // namespace ui
