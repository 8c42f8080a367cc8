// The painting half of ui::Control: alpha, cache, clips and render offset around the painting
// steps, image drawing, the animated background and the image caches.
#include <algorithm>

#include "ui/controls/control.h"
#include "ui/render/auto_clip.h"
#include "ui/render/i_render_context.h"
#include "ui/render/i_render_factory.h"
#include "ui/window/global_resources.h"
#include "ui/window/timer_manager.h"
#include "ui/window/window.h"

namespace ui {

namespace {

constexpr int kLastFrame = 0xFFFF;
constexpr int kKeepFrame = -1;
constexpr int kAnimationStopKey = 1;

// A side of -1 marks a rectangle as not set, so a single -1 makes the caller fall back to its
// default area.
bool FullyGiven(const RECT& rect) {
  return rect.left != -1 && rect.top != -1 && rect.right != -1 && rect.bottom != -1;
}

// The period of a frame from its delay in hundredths of a second; 0 without delays.
uint32_t FramePeriod(const ImageInfo& info, size_t frame) {
  // Very short delays are slowed down: a delay of 2 (20 ms) gives 100 ms, 4 (40 ms) gives 50 ms,
  // and 10 gives 100 ms unchanged.
  const int delay = info.GetFrameDelay(frame);
  if (delay < 0) return 0;
  const int ms = delay * 10;
  if (ms < 30) return 100;
  if (ms < 50) return 50;
  return static_cast<uint32_t>(ms);
}

// Keeps the offscreen painting's window-context transparency and origin for its duration.
class OffscreenPass {
 public:
  OffscreenPass(IRenderContext* offscreen, IRenderContext* windowContext, POINT origin)
      : offscreen_(offscreen), windowContext_(windowContext) {
    if (windowContext_ != nullptr) wasTransparent_ = windowContext_->SetRenderTransparent(true);
    oldOrigin_ = offscreen_->OffsetWindowOrg(origin);
  }
  // Undoes both changes on leaving the scope, so the pass must end before either context is used
  // for other drawing.
  ~OffscreenPass() {
    offscreen_->SetWindowOrg(oldOrigin_);
    if (windowContext_ != nullptr) windowContext_->SetRenderTransparent(wasTransparent_);
  }
  OffscreenPass(const OffscreenPass&) = delete;
  OffscreenPass& operator=(const OffscreenPass&) = delete;

 private:
  IRenderContext* offscreen_;
  IRenderContext* windowContext_;
  bool wasTransparent_ = false;
  POINT oldOrigin_{0, 0};
};

}  // namespace

// Stays null while there is no render factory; the next call tries again, and callers must check
// the result.
IRenderContext* Control::GetOffscreenContext() {
  if (!offscreen_) {
    if (IRenderFactory* factory = GlobalResources::GetRenderFactory()) {
      offscreen_ = factory->CreateRenderContext();
    }
  }
  return offscreen_.get();
}

bool Control::HasHotFade() const { return false; }

void Control::PaintWithAlpha(IRenderContext* context, const RECT& dirty) {
  if (alpha_ == 0) return;
  RECT area{};
  if (!IntersectRect(&area, &dirty, &rect_)) return;
  // A translucent control is painted together with its children and blended once, so overlapping
  // parts do not show through each other.
  if (alpha_ != 255) {
    PaintThroughOffscreen(context, area, true);
    offscreen_.reset();  // the next translucent paint makes a fresh one
    return;
  }
  if (useCache_) {
    PaintThroughOffscreen(context, area, false);
    // The cache holds only the control's own drawing, so the children are painted on top in every
    // pass and can change without making the cache dirty.
    PaintChildren(context, dirty);
    return;
  }
  const bool round = borderRound_.cx > 0 || borderRound_.cy > 0;
  AutoClip clip(context, rect_);
  if (round) context->SetRoundClip(rect_, borderRound_.cx, borderRound_.cy);
  // The clips are set before the origin moves, so they stay on the control's rectangle while its
  // content slides inside it.
  const POINT oldOrigin = context->OffsetWindowOrg(renderOffset_);
  Paint(context, dirty);
  PaintChildren(context, dirty);
  context->SetWindowOrg(oldOrigin);
  if (round) context->ClearClip();
}

void Control::PaintThroughOffscreen(IRenderContext* context, const RECT& area, bool translucent) {
  IRenderContext* offscreen = GetOffscreenContext();
  if (offscreen == nullptr) return;
  const int width = rect_.right - rect_.left;
  const int height = rect_.bottom - rect_.top;
  // A true result means the old pixels cannot be reused, so even a cached control is drawn again.
  if (offscreen->Resize(width, height, true)) cacheDirty_ = true;
  if (translucent || cacheDirty_) {
    offscreen->Clear();
    const RECT whole{0, 0, width, height};
    // The clip uses bitmap coordinates starting at 0, 0, so it has to be set before the pass
    // shifts the origin.
    ClipToControl(offscreen, whole, borderRound_.cx > 0 || borderRound_.cy > 0);
    {
      // Moves the origin so that window coordinates land in the bitmap: with the control at left
      // 100 and no render offset, x 100 is drawn at 0.
      OffscreenPass pass(offscreen, window_ != nullptr ? window_->GetRenderContext() : nullptr,
                         POINT{rect_.left + renderOffset_.x, rect_.top + renderOffset_.y});
      // Draws the whole control rather than the dirty area, because a cached bitmap must also
      // serve later paints of other areas.
      Paint(offscreen, rect_);
      if (translucent) PaintChildren(offscreen, rect_);
    }
    cacheDirty_ = false;
    // One ClearClip for each clip that ClipToControl set: two for a rounded control, one
    // otherwise.
    if (borderRound_.cx > 0 || borderRound_.cy > 0) offscreen->ClearClip();
    offscreen->ClearClip();
  }
  // Copies only the dirty area; the source is relative to the control, so an area starting at 130
  // in a control at 100 reads from x 30.
  context->AlphaBlend(area.left, area.top, area.right - area.left, area.bottom - area.top,
                      offscreen->GetDC(), area.left - rect_.left, area.top - rect_.top,
                      area.right - area.left, area.bottom - area.top,
                      static_cast<BYTE>(translucent ? alpha_ : 255));
}

void Control::ClipToControl(IRenderContext* context, const RECT& rect, bool round) {
  context->SetClip(rect);
  if (round) context->SetRoundClip(rect, borderRound_.cx, borderRound_.cy);
}

void Control::Paint(IRenderContext* context, const RECT& dirty) {
  // Sets paintRect_, which the steps below and DrawImage rely on. The steps run from back to
  // front, so the border ends up on top.
  if (!IntersectRect(&paintRect_, &dirty, &rect_)) return;
  PaintBackgroundColor(context);
  PaintBackgroundImage(context);
  PaintStateColor(context);
  PaintStateImage(context);
  PaintText(context);
  PaintBorder(context);
}

void Control::PaintChildren(IRenderContext* /*context*/, const RECT& /*dirty*/) {}

void Control::PaintBackgroundColor(IRenderContext* context) {
  if (bkColor_.empty()) return;
  const DWORD color = GlobalResources::GetTextColor(bkColor_);
  if (color == 0) return;
  // A translucent colour is laid over the whole control at once, never in pieces.
  context->DrawColor((color >> 24) < 0xFF ? rect_ : paintRect_, color, 255);
}

void Control::PaintBackgroundImage(IRenderContext* context) {
  DrawImage(context, bkImage_, L"", -1);
}

void Control::PaintStateColor(IRenderContext* context) {
  stateColors_.PaintStateColor(context, paintRect_, state_);
}

void Control::PaintStateImage(IRenderContext* context) {
  stateImages_.stateImages[kStateImageBk].PaintStateImage(context, state_, L"");
  stateImages_.stateImages[kStateImageFore].PaintStateImage(context, state_, L"");
}

void Control::PaintText(IRenderContext* /*context*/) {}

void Control::PaintBorder(IRenderContext* context) {
  if (borderColor_.empty()) return;
  const DWORD color = GlobalResources::GetTextColor(borderColor_);
  if (color == 0) return;
  const RECT& r = rect_;
  const RECT& sides = sideBorderSizes_;
  // One side width above 0 is enough to switch to separate lines; the uniform border size and the
  // rounding are then ignored.
  if (sides.left > 0 || sides.top > 0 || sides.right > 0 || sides.bottom > 0) {
    // A line of width w is centred on its coordinate; a one-pixel line stops one short.
    const auto shortBy = [](int w) { return w == 1 ? 1 : 0; };
    if (int w = sides.left; w > 0) {
      const int x = r.left + w / 2;
      context->DrawLine(RECT{x, r.top, x, r.bottom - shortBy(w)}, w, color);
    }
    if (int w = sides.top; w > 0) {
      const int y = r.top + w / 2;
      context->DrawLine(RECT{r.left, y, r.right - shortBy(w), y}, w, color);
    }
    if (int w = sides.right; w > 0) {
      // Rounds the half width up, where the left side rounds down, to keep the line inside: width
      // 3 gives right - 2 and covers right - 3 to right - 1.
      const int x = r.right - (w + 1) / 2;
      context->DrawLine(RECT{x, r.top, x, r.bottom - shortBy(w)}, w, color);
    }
    if (int w = sides.bottom; w > 0) {
      const int y = r.bottom - (w + 1) / 2;
      context->DrawLine(RECT{r.left, y, r.right - shortBy(w), y}, w, color);
    }
    return;
  }
  const int d = borderSize_;
  if (d <= 0) return;
  // Insets the outline by half its width so that it stays within the control: for 0 to 100 and a
  // width of 3 the rectangle runs from 1 to 98.
  const RECT inner{r.left + d / 2, r.top + d / 2, r.right - (d + 1) / 2, r.bottom - (d + 1) / 2};
  if (borderRound_.cx > 0 || borderRound_.cy > 0) {
    context->DrawRoundRect(inner, borderRound_, d, color);
  } else {
    context->DrawRect(inner, d, color);
  }
}

bool Control::DrawImage(IRenderContext* context, Image& image, const std::wstring& modifier,
                        int fade) {
  if (image.attribute.file.empty()) return false;
  GetImage(image);
  if (!image.cache) {
    image.attribute.Init();  // not tried again until a new image is set
    return false;
  }
  // Works on a copy, so the modifier affects this drawing only and not the stored image.
  ImageAttribute attribute = image.attribute;
  if (!modifier.empty()) attribute.ApplyAttributeString(modifier);
  RECT dest = rect_;
  if (FullyGiven(attribute.dest)) {
    // The given destination is relative to the control's top left corner: 10 to 50 in a control at
    // left 100 becomes 110 to 150.
    dest = RECT{rect_.left + attribute.dest.left, rect_.top + attribute.dest.top,
                rect_.left + attribute.dest.right, rect_.top + attribute.dest.bottom};
  }
  RECT source = attribute.source;
  if (!FullyGiven(source)) source = RECT{0, 0, image.cache->width, image.cache->height};
  if (IsAnimatedBk() && bkAutoPlay_ && !bkImage_.animating) {
    StartAnimatedBackground();
    return true;
  }
  const ImageInfo& info = *image.cache;
  if (info.frames.empty()) return false;
  // Clamps the index, since StopAnimatedBackground stores the caller's frame unchecked; the empty
  // test above keeps size() - 1 from wrapping around.
  const size_t frame = std::min<size_t>(static_cast<size_t>(std::max(image.currentFrame, 0)),
                                        info.frames.size() - 1);
  const BYTE alpha = static_cast<BYTE>(fade != -1 ? fade : attribute.fade);
  context->DrawImage(paintRect_, info.frames[frame], info.hasAlpha, dest, source, attribute.corner,
                     alpha, attribute.xtiled, attribute.ytiled);
  return true;
}

// A negative play count never ends, and 0 only lets a running animation go on. A positive count
// compares finished rounds: with 2, the animation continues after the first round and stops after
// the second.
bool Control::MayAnimateBackground() const {
  if (!IsAnimatedBk()) return false;
  const int playCount = bkImage_.attribute.playCount;
  if (playCount < 0) return true;
  if (playCount == 0) return bkImage_.animating;
  return bkImage_.cycleCount < playCount;
}

void Control::StartAnimatedBackground() {
  if (!MayAnimateBackground()) {
    bkImage_.animating = false;
    bkAnimationFlag_.Revoke();
    return;
  }
  const ImageInfo& info = *bkImage_.cache;
  const auto startTimer = [this](uint32_t period) {
    // Revoking first leaves at most one frame timer alive; a second one would advance the frames
    // too fast.
    bkAnimationFlag_.Revoke();
    TimerManager::GetInstance().AddTimer(
        bkAnimationFlag_.GetWeakFlag(), [this] { StartAnimatedBackground(); }, period, -1);
  };
  if (!bkImage_.animating) {
    bkImage_.currentFrame = 0;
    bkAnimationFlag_.Revoke();
    const uint32_t period = FramePeriod(info, 0);
    // Without frame delays no timer is started and the image stays on frame 0, not marked as
    // animating.
    if (period == 0) return;
    bkImage_.animating = true;
    startTimer(period);
    Invalidate();
    return;
  }
  const uint32_t before = FramePeriod(info, static_cast<size_t>(bkImage_.currentFrame));
  ++bkImage_.currentFrame;
  // Passing the last frame wraps to 0 and completes a round, which the play count check below then
  // sees.
  if (bkImage_.currentFrame >= static_cast<int32_t>(info.frames.size())) {
    bkImage_.currentFrame = 0;
    ++bkImage_.cycleCount;
  }
  const uint32_t after = FramePeriod(info, static_cast<size_t>(bkImage_.currentFrame));
  if (!MayAnimateBackground()) {
    FinishAnimatedBackground();
    Invalidate();
    return;
  }
  // The running timer keeps ticking at its period, so it is replaced only when the new frame needs
  // another one, as from 100 ms to 200 ms.
  if (before != 0 && after != 0 && before != after) startTimer(after);
  Invalidate();
}

void Control::StopAnimatedBackground(int frame) {
  if (!IsAnimatedBk()) return;
  bkImage_.animating = false;
  // The timer has to go along with the flag: a tick that found animating false would take it for a
  // fresh start and go back to frame 0.
  bkAnimationFlag_.Revoke();
  if (frame == kLastFrame) {
    bkImage_.currentFrame = static_cast<int32_t>(bkImage_.cache->frames.size()) - 1;
  } else if (frame != kKeepFrame) {
    bkImage_.currentFrame = frame;
  }
  Invalidate();
}

void Control::FinishAnimatedBackground() {
  // Must be off before the next paint, or DrawImage would call StartAnimatedBackground again
  // instead of drawing the last frame.
  bkAutoPlay_ = false;
  StopAnimatedBackground(kLastFrame);
  const auto handlers = animationStopEvents_.find(kAnimationStopKey);
  if (handlers == animationStopEvents_.end()) return;
  EventArgs event;
  event.type = kEventNone;
  event.sender = this;
  InvokeEventHandlers(handlers->second, event);
}

void Control::LoadImageCaches() {
  if (bkImage_.attribute.file.empty()) return;
  const std::wstring path = ImagePath(bkImage_.attribute.file);
  // Nothing to do when the attached image already belongs to this path.
  if (bkImage_.cache && bkImage_.cache->path == path) return;
  // Only looks the image up and decodes nothing; on a miss the present cache stays as it is, and
  // DrawImage gets the image through GetImage when it paints.
  if (std::shared_ptr<ImageInfo> cached = GlobalResources::GetCachedImage(path)) {
    bkImage_.cache = std::move(cached);
  }
}

void Control::UnloadImageCaches() { bkImage_.ClearCache(); }

void Control::ClearImageCaches() {
  // Covers the images of every state as well, where UnloadImageCaches drops only the background's.
  for (auto& [type, stateImage] : stateImages_.stateImages) stateImage.ClearCache();
  bkImage_.ClearCache();
}

}  // namespace ui
