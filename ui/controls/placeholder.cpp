#include "ui/controls/placeholder.h"

#include "platform/win_message.h"
#include "platform/win_window.h"
#include "ui/controls/box.h"
#include "ui/controls/scrollable_box.h"
#include "ui/render/i_render_context.h"
#include "ui/window/dpi_scale.h"
#include "ui/window/window.h"

namespace ui {

namespace {

// The new value of a fixed dimension, or false when the request changes nothing.
bool ResolveFixedSize(int32_t requested, bool scale, int32_t current, int32_t& result) {
  if (requested < kSizeAuto) return false;
  result = (scale && requested > 0) ? DpiScale::GetInstance().ScaleInt(requested) : requested;
  return result != current;
}

}  // namespace

PlaceHolder::PlaceHolder() = default;
PlaceHolder::~PlaceHolder() = default;

Window* PlaceHolder::GetWindow() const { return window_; }

void PlaceHolder::SetWindowOnly(Window* window) { window_ = window; }

void PlaceHolder::SetWindow(Window* window, Box* parent, bool init) {
  window_ = window;
  parent_ = parent;
  if (init && parent_ != nullptr) Init();
}

void PlaceHolder::Init() { OnInit(); }

void PlaceHolder::OnInit() {}

bool PlaceHolder::IsVisible() const { return visible_ && inheritedVisible_; }

SIZE PlaceHolder::MeasureSize(SIZE /*available*/) { return SIZE{fixedWidth_, fixedHeight_}; }

RECT PlaceHolder::GetPos(bool /*raw*/) const { return rect_; }

void PlaceHolder::SetPos(RECT rect) { rect_ = rect; }

void PlaceHolder::Relayout() {
  if (IsAutoSized()) {
    RelayoutAncestors();
  } else {
    RelayoutSelf();
  }
}

void PlaceHolder::RelayoutAncestors() {
  needEstimate_ = true;
  PlaceHolder* target = nullptr;
  if (window_ != nullptr && window_->GetRoot() != nullptr) {
    // Every auto-sized ancestor changes with its content; the first fixed-size one (or the
    // root, when the chain is auto-sized all the way up) is re-arranged.
    PlaceHolder* ancestor = parent_;
    while (ancestor != nullptr && ancestor->IsAutoSized()) {
      ancestor->needEstimate_ = true;
      ancestor = ancestor->parent_;
    }
    target = ancestor != nullptr ? ancestor : window_->GetRoot();
  } else {
    target = parent_ != nullptr ? static_cast<PlaceHolder*>(parent_) : this;
  }
  target->RelayoutSelf();
}

void PlaceHolder::Invalidate() {
  if (!IsVisible()) return;
  cacheDirty_ = true;
  RECT rect = GetPos(true);
  const SIZE offset = GetScrollOffset();
  OffsetRect(&rect, -offset.cx, -offset.cy);
  InvalidateInWindow(rect);
}

SIZE PlaceHolder::GetScrollOffset() const {
  const auto scrolled = [](const PlaceHolder* node) -> const ScrollableBox* {
    const auto* box = dynamic_cast<const ScrollableBox*>(node);
    if (box == nullptr) return nullptr;
    const SIZE range = box->GetScrollRange();
    return range.cx != 0 || range.cy != 0 ? box : nullptr;
  };
  // Float children of a scrolled box stay where they are while the content moves.
  if (float_ && scrolled(parent_) != nullptr) return SIZE{0, 0};
  for (const PlaceHolder* ancestor = parent_; ancestor != nullptr;
       ancestor = ancestor->GetParent()) {
    if (const ScrollableBox* box = scrolled(ancestor)) return box->GetScrollPos();
  }
  return SIZE{0, 0};
}

void PlaceHolder::RelayoutSelf() {
  if (!IsVisible()) return;
  needEstimate_ = true;
  needArrange_ = true;
  Invalidate();
  if (window_ != nullptr) window_->SetArrangePending(true);
}

void PlaceHolder::SetFixedWidth(int32_t width, bool relayout, bool scale) {
  int32_t result = 0;
  if (!ResolveFixedSize(width, scale, fixedWidth_, result)) return;
  fixedWidth_ = result;
  if (relayout) {
    RelayoutAncestors();
  } else {
    needEstimate_ = true;
  }
}

void PlaceHolder::SetFixedHeight(int32_t height, bool scale) {
  int32_t result = 0;
  if (!ResolveFixedSize(height, scale, fixedHeight_, result)) return;
  fixedHeight_ = result;
  RelayoutAncestors();
}

void PlaceHolder::InvalidateInWindow(const RECT& rect) const {
  if (window_ == nullptr) return;
  const HWND hwnd = window_->GetHWND();
  InvalidateRect(hwnd, &rect, FALSE);
  if (window_->IsLayeredWindow()) PostMessageW(hwnd, WM_PAINT, 0, 0);
}

}  // namespace ui
