/*
 * Looks event names up in a table that is built on the first call and then shared by later ones. A
 * new event type can be named in a skin only after it has an entry here.
 */
#include "ui/window/event_type_name.h"

#include <map>

#include "ui/window/event_args.h"

namespace ui {

int EventTypeFromName(const std::wstring& name) {
  static const std::map<std::wstring, int> kTypes{
      {L"all", kEventAll},
      {L"keydown", kEventKeyDown},
      {L"keyup", kEventKeyUp},
      {L"char", kEventChar},
      {L"syskey", kEventSystemKey},
      {L"setfocus", kEventSetFocus},
      {L"killfocus", kEventKillFocus},
      {L"setcursor", kEventSetCursor},
      {L"mouseenter", kEventMouseEnter},
      {L"mouseleave", kEventMouseLeave},
      {L"mousehover", kEventMouseHover},
      {L"buttondown", kEventMouseButtonDown},
      {L"buttonup", kEventMouseButtonUp},
      {L"rbuttondown", kEventMouseRightButtonDown},
      {L"doubleclick", kEventMouseDoubleClick},
      {L"windowclose", kEventWindowClose},
      {L"mousemove", kEventMouseMove},
      {L"select", kEventSelect},
      {L"unselect", kEventUnSelect},
      {L"menu", kEventMouseMenu},
      {L"scrollwheel", kEventMouseScrollWheel},
      {L"scrollchange", kEventScrollChange},
      {L"valuechange", kEventValueChange},
      {L"return", kEventReturn},
      {L"tab", kEventTab},
  };
  const auto found = kTypes.find(name);
  // The value for an unknown name is 4, not 0: 0 is kEventInternalDoubleClick, so callers have to
  // compare with kEventNone instead of testing for zero.
  return found == kTypes.end() ? kEventNone : found->second;
}

}  // namespace ui
