#include "ui/controls/progress.h"

#include <functional>
#include <map>

#include "base/string_util.h"
#include "ui/render/attribute_numbers.h"
#include "ui/render/attribute_text.h"
#include "ui/render/i_render_context.h"
#include "ui/window/global_resources.h"

namespace ui {

Progress::Progress() {
  textStyle_ = kTextCenter | kTextSingleLine;
  SetFixedHeight(12, true);
}

void Progress::SetAttribute(const std::wstring& name, const std::wstring& value) {
  using Setter = std::function<void(Progress&, const std::wstring&)>;
  static const std::map<std::wstring, Setter> setters = {
      {L"hor", [](Progress& p, const std::wstring& v) { p.SetHorizontal(IsTrueAttribute(v)); }},
      {L"min", [](Progress& p, const std::wstring& v) { p.SetMinValue(ReadAttributeInt(v)); }},
      {L"max", [](Progress& p, const std::wstring& v) { p.SetMaxValue(ReadAttributeInt(v)); }},
      {L"value", [](Progress& p, const std::wstring& v) { p.SetValue(ReadAttributeInt(v)); }},
      {L"progressimage", [](Progress& p, const std::wstring& v) { p.SetProgressImage(v); }},
      {L"isstretchfore",
       [](Progress& p, const std::wstring& v) { p.SetStretchForeImage(IsTrueAttribute(v)); }},
      {L"progresscolor",
       [](Progress& p, const std::wstring& v) { p.SetProgressColor(SkipLeadingBlanks(v)); }},
  };
  if (const auto setter = setters.find(name); setter != setters.end()) {
    setter->second(*this, value);
  } else {
    Label::SetAttribute(name, value);
  }
}

void Progress::ClearImageCaches() {
  Label::ClearImageCaches();
  progressImage_.ClearCache();
}

RECT Progress::GetProgressPos() {
  const double width = rect_.right - rect_.left;
  const double height = rect_.bottom - rect_.top;
  const double range = max_ - min_;
  if (horizontal_) {
    return RECT{0, 0, static_cast<LONG>((value_ - min_) * width / range),
                static_cast<LONG>(height)};
  }
  return RECT{0, static_cast<LONG>((max_ - value_) * height / range), static_cast<LONG>(width),
              static_cast<LONG>(height)};
}

void Progress::SetHorizontal(bool horizontal) {
  if (horizontal_ == horizontal) return;
  horizontal_ = horizontal;
  Invalidate();
}

void Progress::SetStretchForeImage(bool stretch) {
  if (stretchForeImage_ == stretch) return;
  stretchForeImage_ = stretch;
  Invalidate();
}

void Progress::SetMaxValue(int max) {
  max_ = max;
  Invalidate();
}

void Progress::SetMinValue(int min) {
  min_ = min;
  Invalidate();
}

void Progress::SetValue(double value) {
  value_ = value;
  Invalidate();
}

void Progress::SetProgressImage(const std::wstring& text) {
  progressImage_.SetImageText(text);
  Invalidate();
}

void Progress::SetProgressColor(const std::wstring& color) {
  if (progressColor_ == color) return;
  progressColor_ = color;
  Invalidate();
}

void Progress::RepairRangeAndValue() {
  if (max_ <= min_) max_ = min_ + 1;
  if (value_ > max_) value_ = max_;
  if (value_ < min_) value_ = min_;
}

std::wstring Progress::DestModifier(const RECT& dest) {
  return StringUtil::Printf(L"destscale='false' dest='%d,%d,%d,%d'", dest.left, dest.top,
                            dest.right, dest.bottom);
}

void Progress::PaintStateImage(IRenderContext* context) {
  RepairRangeAndValue();
  const RECT filled = GetProgressPos();
  if (!progressColor_.empty()) {
    const DWORD color = GlobalResources::GetTextColor(progressColor_);
    if (color != 0) {
      RECT area = rect_;
      if (horizontal_) {
        area.right = rect_.left + filled.right;
      } else {
        area.top = rect_.top + filled.top;
      }
      context->DrawColor(area, color, 255);
    }
  }
  if (progressImage_.attribute.text.empty()) return;
  progressImageModifier_ = DestModifier(filled);
  if (!stretchForeImage_) {
    progressImageModifier_ += StringUtil::Printf(L" source='%d,%d,%d,%d'", filled.left, filled.top,
                                                 filled.right, filled.bottom);
  }
  DrawImage(context, progressImage_, progressImageModifier_, -1);
}

}  // namespace ui
