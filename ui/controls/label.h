// A control that shows one text: literal or looked up by language id at every use, with its
// font, alignment and wrapping style, padding, one colour per state and an optional text effect
// (gradient fill, outline, character spacing). It measures the text for auto sizes and paints
// it as the text step of the control's painting. Built over a plain control ("Label", auto-sized)
// and over a box ("LabelBox", stretching). UI thread only.
#pragma once

#include <memory>
#include <string>

#include "ui/controls/box.h"
#include "ui/controls/control.h"
#include "ui/render/i_text_effect.h"
#include "ui/render/state_color_map.h"

namespace ui {

// Text style bits, the values of the DrawText flags.
constexpr UINT kTextCenter = 0x1;
constexpr UINT kTextRight = 0x2;
constexpr UINT kTextVCenter = 0x4;
constexpr UINT kTextBottom = 0x8;
constexpr UINT kTextSingleLine = 0x20;
constexpr UINT kTextNoClip = 0x100;
constexpr UINT kTextEndEllipsis = 0x8000;

template <typename Base>
class LabelTemplate : public Base {
 public:
  LabelTemplate();
  ~LabelTemplate() override;

  // Sends click (41) to itself when visible, enabled and in a window.
  void Activate() override;
  SIZE MeasureText(SIZE available) override;
  bool HasHotState() override;
  void SetAttribute(const std::wstring& name, const std::wstring& value) override;

  // The literal text, or the language text of the id when the literal is empty.
  virtual std::wstring GetText() const;
  virtual std::string GetUTF8Text() const;
  virtual void SetText(const std::wstring& text);
  virtual void SetUTF8Text(const std::string& text);
  // With clearText the literal is emptied so that the id's language text shows.
  virtual void SetTextId(const std::wstring& id, bool clearText);
  virtual std::wstring GetTextId() const;
  virtual void SetUTF8TextId(const std::string& id, bool clearText);
  // Colours are names of the global colour table.
  virtual void SetGradientOutline(const std::wstring& color1, const std::wstring& color2, int width,
                                  bool gradient);
  virtual void SetGradientText(const std::wstring& color1, const std::wstring& color2, float scaleX,
                               float scaleY);
  // Only takes effect once a text effect exists.
  virtual void SetTextCharSpacing(int spacing);

  // A hot colour also turns the hover fade on.
  void SetStateTextColor(ControlState state, const std::wstring& colorName);
  // Empty when the state has no colour.
  std::wstring GetStateTextColor(ControlState state) const;
  const std::wstring& GetFont() const { return fontId_; }
  UINT GetTextStyle() const { return textStyle_; }
  RECT GetTextPadding() const { return textPadding_; }
  bool IsSingleLine() const { return singleLine_; }
  bool IsLineLimit() const { return lineLimit_; }
  ITextEffect* GetTextEffect() const { return textEffect_.get(); }

 protected:
  void PaintText(IRenderContext* context) override;

  // Forces the single-line bit to follow the single-line flag.
  void ApplySingleLine();
  // Draws the text once, through the text effect when there is one.
  void DrawTextOnce(IRenderContext* context, const RECT& rect, const std::wstring& text,
                    const std::wstring& colorName, BYTE alpha);
  void SetAlign(const std::wstring& value);
  void SetGradientTextAttribute(const std::wstring& value);
  void SetGradientOutlineAttribute(const std::wstring& value);
  void SetTextPaddingAttribute(const std::wstring& value);
  void SetFlag(bool& flag, bool value);
  ITextEffect& EnsureTextEffect();

  std::wstring fontId_;
  UINT textStyle_ = kTextEndEllipsis | kTextNoClip | kTextSingleLine;
  bool singleLine_ = true;
  bool lineLimit_ = false;
  RECT textPadding_{0, 0, 0, 0};  // stored DPI-scaled
  std::wstring text_;
  std::wstring textId_;
  StateColorMap textColors_;
  std::unique_ptr<ITextEffect> textEffect_;  // made on first use
};

using Label = LabelTemplate<Control>;
using LabelBox = LabelTemplate<Box>;

extern template class LabelTemplate<Control>;
extern template class LabelTemplate<Box>;

}  // namespace ui
