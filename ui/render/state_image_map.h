// The state images of a control by kind (background, fore, selected background, selected
// fore).
#pragma once

#include <map>
#include <string>

#include "ui/render/state_image.h"

namespace ui {

class StateImageMap {
 public:
  void SetControl(IStateImageOwner* control);
  // Sets one image text (a bare file name names the file) and drops its decoded image.
  void SetImage(StateImageType type, ControlState state, const std::wstring& text);
  // The first image of the kind, in the order normal, hot, pushed, disabled, whose file is
  // set; null when none.
  Image* GetSizingImage(StateImageType type);

  std::map<StateImageType, StateImage> stateImages;
};

}  // namespace ui
