#include "ui/controls/slider.h"

#include <functional>

#include "ui/render/attribute_numbers.h"
#include "ui/window/dpi_scale.h"
#include "ui/window/event_args.h"
#include "ui/window/window.h"

namespace ui {

void Slider::SetAttribute(const std::wstring& name, const std::wstring& value) {
  using Setter = std::function<void(Slider&, const std::wstring&)>;
  static const std::map<std::wstring, Setter> setters = {
      {L"step", [](Slider& s, const std::wstring& v) { s.SetChangeStep(ReadAttributeInt(v)); }},
      {L"thumbnormalimage",
       [](Slider& s, const std::wstring& v) { s.SetThumbStateImage(kControlStateNormal, v); }},
      {L"thumbhotimage",
       [](Slider& s, const std::wstring& v) { s.SetThumbStateImage(kControlStateHot, v); }},
      {L"thumbpushedimage",
       [](Slider& s, const std::wstring& v) { s.SetThumbStateImage(kControlStatePushed, v); }},
      {L"thumbdisabledimage",
       [](Slider& s, const std::wstring& v) { s.SetThumbStateImage(kControlStateDisabled, v); }},
      {L"thumbsize",
       [](Slider& s, const std::wstring& v) {
         LONG size[2];
         ReadAttributeNumbers(v, size, 2);
         const DpiScale& dpi = DpiScale::GetInstance();
         s.SetThumbSize(SIZE{dpi.ScaleInt(size[0]), dpi.ScaleInt(size[1])});
       }},
      {L"progressbarpadding",
       [](Slider& s, const std::wstring& v) {
         RECT padding = ReadAttributeRect(v);
         DpiScale::GetInstance().ScaleRect(padding);
         s.SetProgressBarPadding(padding);
       }},
  };
  if (const auto setter = setters.find(name); setter != setters.end()) {
    setter->second(*this, value);
  } else {
    Progress::SetAttribute(name, value);
  }
}

RECT Slider::GetProgressPos() {
  const double width = rect_.right - rect_.left;
  const double height = rect_.bottom - rect_.top;
  const double range = max_ - min_;
  if (horizontal_) {
    const double end = (width - thumbSize_.cx) * (value_ - min_) / range + thumbSize_.cx / 2 + 0.5;
    return RECT{0, 0, static_cast<LONG>(end), static_cast<LONG>(height)};
  }
  const double top = (height - thumbSize_.cy) * (max_ - value_) / range + thumbSize_.cy / 2 + 0.5;
  return RECT{0, static_cast<LONG>(top), static_cast<LONG>(width), static_cast<LONG>(height)};
}

RECT Slider::GetThumbRect() const {
  const double range = max_ - min_;
  const LONG width = thumbSize_.cx;
  const LONG height = thumbSize_.cy;
  RECT thumb{};
  if (horizontal_) {
    thumb.left = static_cast<LONG>((value_ - min_) * ((rect_.right - width) - rect_.left) / range +
                                   rect_.left);
    thumb.top = ((rect_.bottom - height) + rect_.top) / 2;
  } else {
    thumb.left = ((rect_.right - width) + rect_.left) / 2;
    thumb.top = static_cast<LONG>((rect_.bottom - height) -
                                  (value_ - min_) * ((rect_.bottom - height) - rect_.top) / range);
  }
  thumb.right = thumb.left + width;
  thumb.bottom = thumb.top + height;
  return thumb;
}

void Slider::SetThumbStateImage(ControlState state, const std::wstring& text) {
  thumbImages_[state].SetImageText(text);
  Invalidate();
}

void Slider::SetProgressBarPadding(RECT padding) {
  progressBarPadding_ = padding;
  RelayoutOrRedraw();
}

POINT Slider::PointerPosition(const EventArgs& event) const {
  const SIZE offset = GetScrollOffset();
  return POINT{event.mousePoint.x + offset.cx, event.mousePoint.y + offset.cy};
}

double Slider::ValueAtPointer(const EventArgs& event) const {
  const POINT point = PointerPosition(event);
  const int range = max_ - min_;
  if (horizontal_) {
    const LONG half = thumbSize_.cx / 2;
    if (point.x >= rect_.right - half) return max_;
    if (point.x <= rect_.left + half) return min_;
    return min_ + static_cast<double>((point.x - half - rect_.left) * range) /
                      ((rect_.right - rect_.left) - thumbSize_.cx);
  }
  const LONG half = thumbSize_.cy / 2;
  if (point.y >= rect_.bottom - half) return min_;
  if (point.y <= rect_.top + half) return max_;
  return min_ + static_cast<double>(range * ((rect_.bottom - half) - point.y)) /
                    ((rect_.bottom - rect_.top) - thumbSize_.cy);
}

void Slider::SendValueChange() { SendEvent(kEventValueChange, 0, 0, 0, LastMousePosOfWindow()); }

void Slider::HandleMessage(EventArgs& event) {
  const bool mouseEvent = IsMouseEvent(event.type);
  if (!IsMouseEnabled() && mouseEvent) {
    Control::HandleMessage(event);  // hands it to the parent
    return;
  }
  switch (event.type) {
    case kEventInternalDoubleClick:
    case kEventMouseButtonDown:
    case kEventPointerDown: {
      // Only a press on the thumb drags; the slider takes no pushed state.
      const RECT thumb = GetThumbRect();
      if (IsEnabled() && PtInRect(&thumb, PointerPosition(event))) SetMouseFocused(true);
      return;
    }
    case kEventMouseButtonUp:
    case kEventPointerUp:
      if (IsMouseFocused()) SetMouseFocused(false);
      if (!IsEnabled()) return;
      value_ = ValueAtPointer(event);
      // Repainting is asked for first: a valuechange handler may destroy the slider.
      Invalidate();
      SendValueChange();
      return;
    case kEventContextMenuRequest:
      return;
    case kEventMouseScrollWheel:
      value_ += static_cast<int32_t>(event.wParam) > 0 ? step_ : -step_;
      Invalidate();
      SendValueChange();
      return;
    case kEventMouseMove:
    case kEventPointerUpdate:
      if (IsMouseFocused()) {
        value_ = ValueAtPointer(event);
        Invalidate();
      }
      return;
    default:
      Control::HandleMessage(event);
  }
}

void Slider::PaintStateImage(IRenderContext* context) {
  const RECT whole = rect_;
  rect_ = RECT{whole.left + progressBarPadding_.left, whole.top + progressBarPadding_.top,
               whole.right - progressBarPadding_.right, whole.bottom - progressBarPadding_.bottom};
  Progress::PaintStateImage(context);
  rect_ = whole;
  const RECT thumb = GetThumbRect();
  thumbModifier_ = DestModifier(RECT{thumb.left - rect_.left, thumb.top - rect_.top,
                                     thumb.right - rect_.left, thumb.bottom - rect_.top});
  if (IsMouseFocused() && DrawThumb(context, kControlStatePushed)) return;
  DrawThumb(context, kControlStateNormal);
}

bool Slider::DrawThumb(IRenderContext* context, ControlState state) {
  const auto image = thumbImages_.find(state);
  return image != thumbImages_.end() && DrawImage(context, image->second, thumbModifier_, -1);
}

}  // namespace ui
