// The GDK cursor name of a system cursor id.
#pragma once

#include "platform/win_types.h"

namespace platform {

// The CSS cursor name for an IDC_* id; "default" for the arrow and for unknown ids.
const char* CursorNameFor(LPCWSTR cursorId);

}  // namespace platform
