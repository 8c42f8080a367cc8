#include "ui/controls/check_box.h"

#include <map>

#include "ui/render/attribute_text.h"
#include "ui/render/i_render_context.h"
#include "ui/window/event_args.h"
#include "ui/window/global_resources.h"
#include "ui/window/window.h"

namespace ui {

namespace {

struct SelectedImageAttribute {
  StateImageType type;
  ControlState state;
};

const std::map<std::wstring, SelectedImageAttribute>& SelectedImageAttributes() {
  static const std::map<std::wstring, SelectedImageAttribute> attributes = {
      {L"selectednormalimage", {kStateImageSelectedBk, kControlStateNormal}},
      {L"selectedhotimage", {kStateImageSelectedBk, kControlStateHot}},
      {L"selectedpushedimage", {kStateImageSelectedBk, kControlStatePushed}},
      {L"selecteddisabledimage", {kStateImageSelectedBk, kControlStateDisabled}},
      {L"selectedforenormalimage", {kStateImageSelectedFore, kControlStateNormal}},
      {L"selectedforehotimage", {kStateImageSelectedFore, kControlStateHot}},
      {L"selectedforepushedimage", {kStateImageSelectedFore, kControlStatePushed}},
      {L"selectedforedisabledimage", {kStateImageSelectedFore, kControlStateDisabled}},
  };
  return attributes;
}

const std::map<std::wstring, ControlState>& SelectedColorAttributes() {
  static const std::map<std::wstring, ControlState> attributes = {
      {L"selectednormalcolor", kControlStateNormal},
      {L"selectedhotcolor", kControlStateHot},
      {L"selectedpushedcolor", kControlStatePushed},
      {L"selecteddisabledcolor", kControlStateDisabled},
  };
  return attributes;
}

}  // namespace

template <typename Base>
CheckBoxTemplate<Base>::CheckBoxTemplate() {
  selectedStateColors_.owner = this;
}

template <typename Base>
Image* CheckBoxTemplate<Base>::GetSizingImage() {
  if (Image* image = ButtonTemplate<Base>::GetSizingImage()) return image;
  return this->stateImages_.GetSizingImage(kStateImageSelectedBk);
}

template <typename Base>
void CheckBoxTemplate<Base>::Activate() {
  if (this->IsActivatable()) Selected(!selected_, true);
}

template <typename Base>
bool CheckBoxTemplate<Base>::HasHotState() {
  return !selectedStateColors_.colors[kControlStateHot].empty() ||
         ButtonTemplate<Base>::HasHotState();
}

template <typename Base>
void CheckBoxTemplate<Base>::SetAttribute(const std::wstring& name, const std::wstring& value) {
  if (name == L"selected") {
    Selected(IsTrueAttribute(value), true);
  } else if (name == L"selectedtextcolor") {
    selectedTextColor_ = value;
    this->Invalidate();
  } else if (const auto color = SelectedColorAttributes().find(name);
             color != SelectedColorAttributes().end()) {
    SetSelectedStateColor(color->second, value);
  } else if (const auto image = SelectedImageAttributes().find(name);
             image != SelectedImageAttributes().end()) {
    this->stateImages_.SetImage(image->second.type, image->second.state, value);
    this->RelayoutOrRedraw();
  } else {
    ButtonTemplate<Base>::SetAttribute(name, value);
  }
}

template <typename Base>
void CheckBoxTemplate<Base>::Selected(bool selected, bool trigger) {
  if (selected == selected_) return;
  selected_ = selected;
  if (this->window_ != nullptr && trigger) {
    const std::weak_ptr<base::WeakFlag> alive = this->GetWeakFlag();
    SendSelectionEvent(selected_);
    if (alive.expired()) return;
  }
  this->Invalidate();
}

template <typename Base>
void CheckBoxTemplate<Base>::SetSelectedStateColor(ControlState state,
                                                   const std::wstring& colorName) {
  selectedStateColors_.colors[state] = colorName;
  this->Invalidate();
}

template <typename Base>
void CheckBoxTemplate<Base>::PaintStateColor(IRenderContext* context) {
  StateColorMap& colors = selected_ ? selectedStateColors_ : this->stateColors_;
  colors.PaintStateColor(context, this->paintRect_, this->state_);
}

template <typename Base>
void CheckBoxTemplate<Base>::PaintStateImage(IRenderContext* context) {
  if (!selected_) {
    ButtonTemplate<Base>::PaintStateImage(context);
    return;
  }
  auto& images = this->stateImages_.stateImages;
  images[kStateImageSelectedBk].PaintStateImage(context, this->state_, L"");
  images[kStateImageSelectedFore].PaintStateImage(context, this->state_, L"");
}

template <typename Base>
void CheckBoxTemplate<Base>::PaintText(IRenderContext* context) {
  if (!selected_) {
    LabelTemplate<Base>::PaintText(context);
    return;
  }
  const std::wstring text = this->GetText();
  if (text.empty()) return;
  const RECT& padding = this->textPadding_;
  const RECT rect{this->rect_.left + padding.left, this->rect_.top + padding.top,
                  this->rect_.right - padding.right, this->rect_.bottom - padding.bottom};
  std::wstring colorName = selectedTextColor_.empty() ? this->GetStateTextColor(kControlStateNormal)
                                                      : selectedTextColor_;
  if (!this->IsEnabled()) colorName = this->GetStateTextColor(kControlStateDisabled);
  // Never through the text effect, never line-limited, with the style as last left.
  context->DrawText(rect, text, GlobalResources::GetTextColor(colorName), this->fontId_,
                    this->textStyle_, 255, false);
}

template <typename Base>
void CheckBoxTemplate<Base>::SendSelectionEvent(bool selected) {
  const POINT point = this->LastMousePosOfWindow();
  this->SendEvent(selected ? kEventSelect : kEventUnSelect, 0, 0, 0, point);
}

template class CheckBoxTemplate<Control>;
template class CheckBoxTemplate<Box>;

}  // namespace ui
