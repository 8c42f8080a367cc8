/*
 * Deletes the owned GDI font together with its entry.
 */
#include "ui/resources/font_entry.h"

#include "platform/gdi/gdi.h"

namespace ui {

FontEntry::~FontEntry() {
  if (handle) DeleteObject(handle);
}

}  // namespace ui
