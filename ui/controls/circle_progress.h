// A progress bar that also draws its value as an anti-aliased arc on a ring, from twelve
// o'clock, optionally with a vertical gradient and an indicator image carried along the ring
// to the end of the arc. The indicator image is kept across ClearImageCaches: it is the
// control's own copy, read from disk, and SetIndicator would not load it again from the same
// path. UI thread only.
#pragma once

#include <memory>
#include <string>

#include "platform/gdiplus/graphics.h"
#include "platform/gdiplus/image.h"
#include "ui/controls/progress.h"

namespace ui {

class CircleProgress : public Progress {
 public:
  CircleProgress();
  ~CircleProgress() override;

  void SetAttribute(const std::wstring& name, const std::wstring& value) override;

  // Loads the indicator from disk (a relative path also under the window's skin folder) and
  // turns it to lie along the ring in the drawing direction. An unchanged path does nothing.
  void SetIndicator(const std::wstring& path);
  bool IsCircular() const { return circular_; }
  void SetCircular(bool circular);
  bool IsClockwise() const { return clockwise_; }
  // A change turns a loaded indicator round.
  void SetClockwise(bool clockwise);
  int GetCircleWidth() const { return circleWidth_; }
  void SetCircleWidth(int width);
  // ARGB colours; a gradient colour of 0 means none.
  void SetBackgroundColor(DWORD color);
  void SetForegroundColor(DWORD color);
  void SetGradientColor(DWORD color);
  const Gdiplus::Image* GetIndicator() const { return indicator_.get(); }

 protected:
  // The progress bar's painting, then the ring, its value arc and the indicator.
  void PaintStateImage(IRenderContext* context) override;

 private:
  // The ring and its arc; `outer` is the square the ring fits in, `arc` the stroked ellipse.
  void PaintRing(Gdiplus::Graphics& graphics, const Gdiplus::Rect& outer, const Gdiplus::Rect& arc,
                 float sweep) const;
  // The indicator centred on the top of the arc, turned by the sweep about the centre.
  void PaintIndicator(Gdiplus::Graphics& graphics, const Gdiplus::Point& center, int arcTop,
                      float sweep) const;

  bool circular_ = true;
  bool clockwise_ = true;
  int circleWidth_ = 1;
  DWORD backgroundColor_ = 0;
  DWORD foregroundColor_ = 0;
  DWORD gradientColor_ = 0;
  std::unique_ptr<Gdiplus::Image> indicator_;
  std::wstring indicatorPath_;
};

}  // namespace ui
