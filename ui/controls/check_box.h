// A button with a selected state: activating it toggles the state, and while selected it paints
// a second set of state colours, state images (selected background and fore) and text colour.
// Built over a plain control ("CheckBox") and over a box ("CheckBoxBox"). UI thread only.
#pragma once

#include <string>

#include "ui/controls/button.h"
#include "ui/render/state_color_map.h"

namespace ui {

template <typename Base>
class CheckBoxTemplate : public ButtonTemplate<Base> {
 public:
  CheckBoxTemplate();

  // The background image, else the first state background image, else the first selected one.
  Image* GetSizingImage() override;
  // Toggles the selected state with events; a check box sends no click.
  void Activate() override;
  bool HasHotState() override;
  void SetAttribute(const std::wstring& name, const std::wstring& value) override;

  // With trigger and a host window a change sends select (42) or unselect (43) to itself.
  virtual void Selected(bool selected, bool trigger);

  bool IsSelected() const { return selected_; }
  // Unlike the normal state colours, a selected hot colour does not turn the hover fade on.
  void SetSelectedStateColor(ControlState state, const std::wstring& colorName);

 protected:
  void PaintStateColor(IRenderContext* context) override;
  void PaintStateImage(IRenderContext* context) override;
  void PaintText(IRenderContext* context) override;

  // Sends select or unselect to itself, with the host window's last mouse point.
  void SendSelectionEvent(bool selected);

  bool selected_ = false;
  std::wstring selectedTextColor_;
  StateColorMap selectedStateColors_;
};

using CheckBox = CheckBoxTemplate<Control>;
using CheckBoxBox = CheckBoxTemplate<Box>;

extern template class CheckBoxTemplate<Control>;
extern template class CheckBoxTemplate<Box>;

}  // namespace ui
