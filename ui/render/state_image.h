// A control's images for its four states, painted for the current state with the fallbacks
// pushed -> hot -> normal and disabled -> normal, and the normal/hot cross-fade while the
// control's hot fade runs.
#pragma once

#include <map>
#include <string>

#include "ui/render/control_state.h"
#include "ui/render/image.h"

namespace ui {

class IRenderContext;
class IStateImageOwner;

class StateImage {
 public:
  // Returns the result of the last draw.
  bool PaintStateImage(IRenderContext* context, ControlState state, const std::wstring& modifier);
  void ClearCache();

  IStateImageOwner* owner = nullptr;  // borrowed: the control that holds this
  std::map<ControlState, Image> images;
};

}  // namespace ui
