/*
 * Fills and searches the nested maps of images, by kind and then by control state. SetControl and
 * SetImage create entries that are missing, while GetSizingImage only searches and adds nothing.
 */
#include "ui/render/state_image_map.h"

namespace ui {

void StateImageMap::SetControl(IStateImageOwner* control) {
  for (StateImageType type :
       {kStateImageBk, kStateImageFore, kStateImageSelectedBk, kStateImageSelectedFore}) {
    stateImages[type].owner = control;
  }
}

void StateImageMap::SetImage(StateImageType type, ControlState state, const std::wstring& text) {
  stateImages[type].images[state].SetImageText(text);
}

Image* StateImageMap::GetSizingImage(StateImageType type) {
  auto found = stateImages.find(type);
  if (found == stateImages.end()) return nullptr;
  for (ControlState state :
       {kControlStateNormal, kControlStateHot, kControlStatePushed, kControlStateDisabled}) {
    auto image = found->second.images.find(state);
    // A state can have an entry without a file and is then passed over: with files for hot and
    // pushed only, hot is returned.
    if (image != found->second.images.end() && !image->second.attribute.file.empty()) {
      return &image->second;
    }
  }
  return nullptr;
}

}  // namespace ui
