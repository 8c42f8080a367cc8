// A check box that belongs to a named group of its host window: selecting one option unselects
// the other members of the group (radio buttons). It joins the group when attached to a window
// with init and leaves it when destroyed. Built over a plain control ("Option") and over a box
// ("OptionBox"). UI thread only.
#pragma once

#include <string>

#include "ui/controls/check_box.h"

namespace ui {

template <typename Base>
class OptionTemplate : public CheckBoxTemplate<Base> {
 public:
  OptionTemplate() = default;
  ~OptionTemplate() override;

  // Joins the group's window once attached with init.
  void SetWindow(Window* window, Box* parent, bool init) override;
  // Sends click like a label, then selects itself while still activatable.
  void Activate() override;
  void SetAttribute(const std::wstring& name, const std::wstring& value) override;
  // Runs even when the state is unchanged: selecting unselects every other group member.
  void Selected(bool selected, bool trigger) override;

  virtual std::wstring GetGroup() const;
  // Moves the option to another group (empty: none) and applies its state there.
  virtual void SetGroup(const std::wstring& name);

 private:
  // Unselects the group's members other than this one; false when this option was destroyed.
  bool UnselectOthers(bool trigger);

  std::wstring group_;
};

using Option = OptionTemplate<Control>;
using OptionBox = OptionTemplate<Box>;

extern template class OptionTemplate<Control>;
extern template class OptionTemplate<Box>;

}  // namespace ui
