// The push button: a label that centres its text, takes the keyboard focus, activates on Space
// or Enter and raises click (41) when activated. Its look comes from the state colours and
// images of the control and the state text colours of the label. Built over a plain control
// ("Button") and over a box ("ButtonBox"). UI thread only.
#pragma once

#include "ui/controls/label.h"

namespace ui {

template <typename Base>
class ButtonTemplate : public LabelTemplate<Base> {
 public:
  // Centred single-line text with a small bottom padding that lifts it above the centre.
  ButtonTemplate();

  bool IsTabStop() const override;

 protected:
  void HandleMessage(EventArgs& event) override;
};

using Button = ButtonTemplate<Control>;
using ButtonBox = ButtonTemplate<Box>;

extern template class ButtonTemplate<Control>;
extern template class ButtonTemplate<Box>;

}  // namespace ui
