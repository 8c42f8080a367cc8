/*
 * Looks up the dot's button once and keeps the pointer.
 */
#include "forms/scroll_dot.h"

#include "forms/find_named_control.h"

namespace MainComponents {

void ScrollDot::Bind() { dot_ = FindNamedControl(*this, L"btn_dot"); }

}  // namespace MainComponents
