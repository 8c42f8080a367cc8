/*
 * Measures and draws one text for two kinds of base class, and turns skin attributes into the
 * style, colours and text effect used for both. Setters store state and then ask for a new layout
 * or a repaint; nothing is drawn from them. MeasureText and PaintText each fetch the text afresh
 * through GetText and call ApplySingleLine before using the style bits, so both work from the same
 * text and wrapping mode. The text effect is shared by the gradient, outline and spacing setters,
 * and while it exists it changes both the measured width and the way of drawing.
 */
#include "ui/controls/label.h"

#include <algorithm>
#include <cwchar>
#include <functional>
#include <map>
#include <type_traits>
#include <vector>

#include "base/string_util.h"
#include "ui/render/attribute_numbers.h"
#include "ui/render/attribute_text.h"
#include "ui/render/i_render_context.h"
#include "ui/render/i_render_factory.h"
#include "ui/resources/lang_string_table.h"
#include "ui/window/dpi_scale.h"
#include "ui/window/global_resources.h"
#include "ui/window/window.h"

namespace ui {

namespace {

// Trailing characters after the number are ignored and text without a leading number reads as 0.
// The decimal sign follows the C locale.
float ReadFloat(const std::wstring& value) {
  return static_cast<float>(std::wcstod(value.c_str(), nullptr));
}

// The style changes of the alignment words, applied in this order for every word that occurs
// anywhere in the value (so "vcenter" also counts as "center").
struct AlignWord {
  const wchar_t* word;
  UINT clear;
  UINT set;
};
// The order of the rows decides, not the order of the words in the value. From the default style
// 0x8120, "right,bottom" and "bottom,right" both give 0x812A: "right" clears 0x20 and sets 0x2,
// then "bottom" sets 0x8 and 0x20 again.
constexpr AlignWord kAlignWords[] = {
    {L"left", kTextCenter | kTextRight | kTextVCenter | kTextSingleLine, 0},
    {L"center", kTextRight, kTextCenter},
    {L"right", kTextCenter | kTextVCenter | kTextSingleLine, kTextRight},
    {L"top", kTextVCenter | kTextBottom, kTextSingleLine},
    {L"vcenter", kTextBottom, kTextCenter | kTextVCenter | kTextSingleLine},
    {L"bottom", kTextVCenter, kTextBottom | kTextSingleLine},
};

}  // namespace

template <typename Base>
LabelTemplate<Base>::LabelTemplate() {
  // Only the label over a plain control starts out content-sized; over a box, the sizes set by the
  // base constructor stay. Base is a template parameter, so its members must be reached through
  // this-> to be found.
  if constexpr (!std::is_base_of_v<Box, Base>) {
    this->fixedWidth_ = kSizeAuto;
    this->fixedHeight_ = kSizeAuto;
  }
  textColors_.owner = this;
  // Hot and pushed get no entry. HasHotState and the fallbacks in PaintText rely on
  // GetStateTextColor returning an empty name for them.
  textColors_.colors[kControlStateNormal] = GlobalResources::GetDefaultTextColorName();
  textColors_.colors[kControlStateDisabled] = GlobalResources::GetDefaultDisabledTextColorName();
}

template <typename Base>
LabelTemplate<Base>::~LabelTemplate() = default;

template <typename Base>
void LabelTemplate<Base>::Activate() {
  if (!this->IsActivatable() || this->window_ == nullptr) return;
  this->SendEvent(kEventClick, 0, 0, 0, this->window_->GetLastMousePos());
}

// Fills in the width for an auto width, and both width and height for an auto height. With a fixed
// height and an auto width the returned height stays 0.
template <typename Base>
SIZE LabelTemplate<Base>::MeasureText(SIZE available) {
  ApplySingleLine();
  const int widthLimit = this->fixedWidth_ >= 0 ? this->fixedWidth_ : 0;
  SIZE result{0, 0};
  const std::wstring text = GetText();
  // Empty text takes no room at all, not even its padding. The same (0, 0) comes back until the
  // label is in a window with a render context.
  if (text.empty() || this->window_ == nullptr || this->window_->GetRenderContext() == nullptr) {
    return result;
  }
  IRenderContext* context = this->window_->GetRenderContext();
  RECT measured = context->MeasureText(text, fontId_, textStyle_, widthLimit);
  LONG textWidth = measured.right - measured.left;
  LONG textHeight = measured.bottom - measured.top;
  const LONG padX = textPadding_.left + textPadding_.right;
  const LONG padY = textPadding_.top + textPadding_.bottom;
  if (this->fixedWidth_ == kSizeAuto) result.cx = padX + textWidth;
  if (this->fixedHeight_ == kSizeAuto) {
    if (!singleLine_ && this->fixedWidth_ == kSizeAuto && this->maxWidth_ == kSizeStretch) {
      // The wrapped height depends on the width the layout offers: estimate again next time.
      this->SetNeedsEstimate(true);
      // The second measurement runs only when the text does not fit. With 200 available, 20 of
      // padding and a text 300 wide, it is measured again at 180, and the result is 200 wide with
      // the height of the wrapped text.
      const LONG availableWidth = available.cx - padX;
      if (availableWidth < textWidth) {
        measured = context->MeasureText(text, fontId_, textStyle_, availableWidth);
        textHeight = measured.bottom - measured.top;
        textWidth = availableWidth;
      }
    }
    result = SIZE{padX + textWidth, padY + textHeight};
  }
  // The context's measurement is not given the effect, so its character spacing is added here. A
  // multi-line text counts its longest line between line breaks: "ab\nabcd" with a spacing of 2
  // adds 8. A single-line text counts every character.
  if (textEffect_ != nullptr) {
    size_t count = text.size();
    if (!singleLine_) {
      count = 0;
      for (const std::wstring& line : StringUtil::Split(text, L"\n")) {
        count = std::max(count, line.size());
      }
    }
    result.cx += textEffect_->GetCharSpacing() * static_cast<LONG>(count);
  }
  return result;
}

template <typename Base>
bool LabelTemplate<Base>::HasHotState() {
  return !GetStateTextColor(kControlStateHot).empty() || Base::HasHotState();
}

template <typename Base>
void LabelTemplate<Base>::SetAttribute(const std::wstring& name, const std::wstring& value) {
  using Setter = std::function<void(LabelTemplate&, const std::wstring&)>;
  // Built on the first call and shared by all labels over the same Base, which is why the setters
  // receive the label as a parameter instead of capturing it.
  static const std::map<std::wstring, Setter> setters = {
      {L"align", [](LabelTemplate& l, const std::wstring& v) { l.SetAlign(v); }},
      {L"endellipsis",
       [](LabelTemplate& l, const std::wstring& v) {
         if (IsTrueAttribute(v)) {
           l.textStyle_ |= kTextEndEllipsis;
         } else {
           l.textStyle_ &= ~kTextEndEllipsis;
         }
       }},
      {L"linelimit", [](LabelTemplate& l,
                        const std::wstring& v) { l.SetFlag(l.lineLimit_, IsTrueAttribute(v)); }},
      {L"singleline", [](LabelTemplate& l,
                         const std::wstring& v) { l.SetFlag(l.singleLine_, IsTrueAttribute(v)); }},
      {L"text", [](LabelTemplate& l, const std::wstring& v) { l.SetText(v); }},
      {L"textid", [](LabelTemplate& l, const std::wstring& v) { l.SetTextId(v, false); }},
      {L"font",
       [](LabelTemplate& l, const std::wstring& v) {
         l.fontId_ = v;
         l.Invalidate();
       }},
      {L"normaltextcolor",
       [](LabelTemplate& l, const std::wstring& v) {
         l.SetStateTextColor(kControlStateNormal, v);
       }},
      {L"hottextcolor",
       [](LabelTemplate& l, const std::wstring& v) { l.SetStateTextColor(kControlStateHot, v); }},
      {L"pushedtextcolor",
       [](LabelTemplate& l, const std::wstring& v) {
         l.SetStateTextColor(kControlStatePushed, v);
       }},
      {L"disabledtextcolor",
       [](LabelTemplate& l, const std::wstring& v) {
         l.SetStateTextColor(kControlStateDisabled, v);
       }},
      {L"textpadding",
       [](LabelTemplate& l, const std::wstring& v) { l.SetTextPaddingAttribute(v); }},
      {L"gradient_text",
       [](LabelTemplate& l, const std::wstring& v) { l.SetGradientTextAttribute(v); }},
      {L"gradient_outline",
       [](LabelTemplate& l, const std::wstring& v) { l.SetGradientOutlineAttribute(v); }},
  };
  // A name found in the table never reaches Base, so a new entry hides a base attribute of the
  // same name.
  if (const auto setter = setters.find(name); setter != setters.end()) {
    setter->second(*this, value);
  } else {
    Base::SetAttribute(name, value);
  }
}

template <typename Base>
std::wstring LabelTemplate<Base>::GetText() const {
  if (text_.empty() && !textId_.empty()) return LangStringTable::GetInstance().GetText(textId_);
  return text_;
}

// The conversion takes a C string, so the result ends at the first null character in the text. The
// UTF-8 setters are bound in the same way.
template <typename Base>
std::string LabelTemplate<Base>::GetUTF8Text() const {
  std::string text;
  StringUtil::WideToUtf8(GetText().c_str(), text);
  return text;
}

template <typename Base>
void LabelTemplate<Base>::SetText(const std::wstring& text) {
  // The comparison is with the stored literal, not with the text on show. Setting an empty text
  // therefore brings back the text of the language id, if there is one.
  if (text == text_) return;
  text_ = text;
  this->RelayoutOrRedraw();
}

template <typename Base>
void LabelTemplate<Base>::SetUTF8Text(const std::string& text) {
  std::wstring wide;
  StringUtil::Utf8ToWide(text.c_str(), wide);
  SetText(wide);
}

template <typename Base>
void LabelTemplate<Base>::SetTextId(const std::wstring& id, bool clearText) {
  // The same id must still go through when clearText is set, because a literal may be hiding it.
  // Without clearText an existing literal stays on show and the new id is only stored.
  if (id == textId_ && !clearText) return;
  textId_ = id;
  if (clearText) text_.clear();
  this->RelayoutOrRedraw();
}

template <typename Base>
std::wstring LabelTemplate<Base>::GetTextId() const {
  return textId_;
}

template <typename Base>
void LabelTemplate<Base>::SetUTF8TextId(const std::string& id, bool clearText) {
  std::wstring wide;
  StringUtil::Utf8ToWide(id.c_str(), wide);
  SetTextId(wide, clearText);
}

template <typename Base>
void LabelTemplate<Base>::SetGradientOutline(const std::wstring& color1, const std::wstring& color2,
                                             int width, bool gradient) {
  // Colour names are resolved here, once, and the effect receives the values. The state colours
  // differ: they are kept as names and resolved at each draw.
  EnsureTextEffect().SetOutline(GlobalResources::GetTextColor(color1),
                                GlobalResources::GetTextColor(color2), width, gradient);
}

template <typename Base>
void LabelTemplate<Base>::SetGradientText(const std::wstring& color1, const std::wstring& color2,
                                          float scaleX, float scaleY) {
  EnsureTextEffect().SetGradient(GlobalResources::GetTextColor(color1),
                                 GlobalResources::GetTextColor(color2), scaleX, scaleY);
}

template <typename Base>
void LabelTemplate<Base>::SetTextCharSpacing(int spacing) {
  if (textEffect_ != nullptr) textEffect_->SetCharSpacing(spacing);
}

template <typename Base>
void LabelTemplate<Base>::SetStateTextColor(ControlState state, const std::wstring& colorName) {
  textColors_.colors[state] = colorName;
  if (state == kControlStateHot) this->animations_.SetHoverFade(true);
  this->Invalidate();
}

template <typename Base>
std::wstring LabelTemplate<Base>::GetStateTextColor(ControlState state) const {
  const auto found = textColors_.colors.find(state);
  return found == textColors_.colors.end() ? std::wstring() : found->second;
}

template <typename Base>
void LabelTemplate<Base>::PaintText(IRenderContext* context) {
  const std::wstring text = GetText();
  if (text.empty()) return;
  const RECT rect{this->rect_.left + textPadding_.left, this->rect_.top + textPadding_.top,
                  this->rect_.right - textPadding_.right, this->rect_.bottom - textPadding_.bottom};
  ControlState state = this->state_;
  // The order of these checks matters: pushed falls back to hot first, and hot then falls back to
  // normal. With neither a pushed nor a hot colour, a pushed label ends up with the normal one.
  if (state == kControlStatePushed && GetStateTextColor(kControlStatePushed).empty()) {
    state = kControlStateHot;
  }
  if (state == kControlStateHot && GetStateTextColor(kControlStateHot).empty()) {
    state = kControlStateNormal;
  }
  if (state == kControlStateDisabled && GetStateTextColor(kControlStateDisabled).empty()) {
    state = kControlStateNormal;
  }
  ApplySingleLine();
  const std::wstring hotColor = GetStateTextColor(kControlStateHot);
  // The fade also runs in the normal state, so that it can fade out after the mouse has left. The
  // normal colour is drawn in full and the hot colour over it with the current alpha; at 0 only
  // the normal text is drawn.
  if (this->animations_.GetPlayer(kAnimationHot) != nullptr &&
      (state == kControlStateNormal || state == kControlStateHot) && !hotColor.empty()) {
    const std::wstring normalColor = GetStateTextColor(kControlStateNormal);
    if (!normalColor.empty()) DrawTextOnce(context, rect, text, normalColor, 255);
    const int hotAlpha = this->GetHotAlpha();
    if (hotAlpha > 0) DrawTextOnce(context, rect, text, hotColor, static_cast<BYTE>(hotAlpha));
    return;
  }
  DrawTextOnce(context, rect, text, GetStateTextColor(state), 255);
}

// The alignment words also set and clear the single-line bit, so it must be brought back in line
// before each use. On a multi-line label, align "bottom" sets the bit and this call removes it
// again, which keeps the wrapping.
template <typename Base>
void LabelTemplate<Base>::ApplySingleLine() {
  if (singleLine_) {
    textStyle_ |= kTextSingleLine;
  } else {
    textStyle_ &= ~kTextSingleLine;
  }
}

template <typename Base>
void LabelTemplate<Base>::DrawTextOnce(IRenderContext* context, const RECT& rect,
                                       const std::wstring& text, const std::wstring& colorName,
                                       BYTE alpha) {
  const DWORD color = GlobalResources::GetTextColor(colorName);
  // The overload that takes an effect has no alpha parameter, so alpha counts only for plain text.
  if (textEffect_ != nullptr) {
    context->DrawText(rect, text, color, fontId_, textStyle_, textEffect_.get(), lineLimit_);
  } else {
    context->DrawText(rect, text, color, fontId_, textStyle_, alpha, lineLimit_);
  }
}

template <typename Base>
void LabelTemplate<Base>::SetAlign(const std::wstring& value) {
  for (const AlignWord& align : kAlignWords) {
    if (value.find(align.word) == std::wstring::npos) continue;
    textStyle_ = (textStyle_ & ~align.clear) | align.set;
  }
}

template <typename Base>
void LabelTemplate<Base>::SetGradientTextAttribute(const std::wstring& value) {
  const std::vector<std::wstring> pieces = StringUtil::Split(value, L",");
  // Expects two colours and two scales, with the character spacing as an optional fifth piece; a
  // shorter value is ignored as a whole. The gradient must be set first, since that creates the
  // effect without which SetTextCharSpacing does nothing.
  if (pieces.size() < 4) return;
  SetGradientText(pieces[0], pieces[1], ReadFloat(pieces[2]), ReadFloat(pieces[3]));
  if (pieces.size() == 5) SetTextCharSpacing(ReadAttributeInt(pieces[4]));
}

template <typename Base>
void LabelTemplate<Base>::SetGradientOutlineAttribute(const std::wstring& value) {
  const std::vector<std::wstring> pieces = StringUtil::Split(value, L",");
  if (pieces.size() < 3) return;
  // The fourth piece is optional and means true when absent. Only the exact texts "false" and "0"
  // switch the gradient off; "False" leaves it on. The size test must come first, as it guards the
  // access to pieces[3].
  const bool gradient = pieces.size() == 3 || (pieces[3] != L"false" && pieces[3] != L"0");
  SetGradientOutline(pieces[0], pieces[1], ReadAttributeInt(pieces[2]), gradient);
}

template <typename Base>
void LabelTemplate<Base>::SetTextPaddingAttribute(const std::wstring& value) {
  RECT padding = ReadAttributeRect(value);
  // Scaled before it is stored, because measuring and painting use the padding directly as pixels.
  DpiScale::GetInstance().ScaleRect(padding);
  textPadding_ = padding;
  this->RelayoutOrRedraw();
}

template <typename Base>
void LabelTemplate<Base>::SetFlag(bool& flag, bool value) {
  if (flag == value) return;
  flag = value;
  this->Invalidate();
}

template <typename Base>
ITextEffect& LabelTemplate<Base>::EnsureTextEffect() {
  // The global render factory must exist before the first gradient or outline is set.
  if (textEffect_ == nullptr) textEffect_ = GlobalResources::GetRenderFactory()->CreateTextEffect();
  return *textEffect_;
}

// The member definitions are visible only in this source file. A label over another base needs its
// own line here and an extern declaration in the header, or it will not link.
template class LabelTemplate<Control>;
template class LabelTemplate<Box>;

}  // namespace ui
