// Translation of GDK key values into the codes that key messages carry.
#pragma once

#include <gdk/gdk.h>

namespace platform {

// The VK_* code of a key, from its unshifted key value; 0 for keys without one.
unsigned VirtualKeyFor(guint unshiftedKeyval);
// The WM_CHAR code a key press types (control characters for Ctrl+letter), or 0.
unsigned CharacterFor(guint keyval, GdkModifierType state);

}  // namespace platform
