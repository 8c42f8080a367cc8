// A progress bar: a label that shows a value between a minimum and a maximum as a filled part
// of its rectangle, from the left or from the bottom, with a fill colour and/or a foreground
// image that is stretched into the filled part or revealed by it. UI thread only.
#pragma once

#include <string>

#include "ui/controls/label.h"
#include "ui/render/image.h"

namespace ui {

class Progress : public Label {
 public:
  // Centred single-line text, 12 pixels high (DPI-scaled), auto width.
  Progress();

  void SetAttribute(const std::wstring& name, const std::wstring& value) override;
  // The control's decoded images and the progress image's.
  void ClearImageCaches() override;

  // The filled part, relative to the control's top-left corner.
  virtual RECT GetProgressPos();

  bool IsHorizontal() const { return horizontal_; }
  void SetHorizontal(bool horizontal);
  bool IsStretchForeImage() const { return stretchForeImage_; }
  void SetStretchForeImage(bool stretch);
  int GetMaxValue() const { return max_; }
  void SetMaxValue(int max);
  int GetMinValue() const { return min_; }
  void SetMinValue(int min);
  double GetValue() const { return value_; }
  // Not clamped here: painting repairs the range and clamps the value.
  void SetValue(double value);
  const std::wstring& GetProgressImage() const { return progressImage_.attribute.text; }
  void SetProgressImage(const std::wstring& text);
  const std::wstring& GetProgressColor() const { return progressColor_; }
  // A colour name of the global colour table.
  void SetProgressColor(const std::wstring& color);

 protected:
  // Paints the progress instead of the control's state images.
  void PaintStateImage(IRenderContext* context) override;

  // The image modifier that places an image at `dest`, relative to the control, in device
  // pixels that are not to be scaled again.
  static std::wstring DestModifier(const RECT& dest);

  bool horizontal_ = true;
  bool stretchForeImage_ = true;
  int max_ = 100;
  int min_ = 0;
  double value_ = 0;
  Image progressImage_;
  std::wstring progressColor_;
  std::wstring progressImageModifier_;  // rebuilt at every paint

 private:
  // Paint-time repair: a range of at least one and the value inside it, both stored.
  void RepairRangeAndValue();
};

}  // namespace ui
