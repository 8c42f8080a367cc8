#include "ui/window/window_shadow.h"

#include "ui/controls/placeholder.h"
#include "ui/window/dpi_scale.h"
#include "ui/window/shadow_box.h"

namespace ui {

namespace {

// A fixed size of the root, grown by the ring: auto and stretch stay as they are.
int32_t GrownSize(int32_t size, LONG before, LONG after) {
  return size > 0 ? size + before + after : size;
}

}  // namespace

Shadow::Shadow() { SetShadowCorner(unscaledInset_); }

void Shadow::SetShadowCorner(const RECT& unscaled) {
  unscaledInset_ = unscaled;
  currentInset_ = unscaled;
  DpiScale::GetInstance().ScaleRect(currentInset_);
  savedInset_ = currentInset_;
}

void Shadow::SetShadowImage(const std::wstring& image) {
  image_ = image;
  roundCorner_ = false;
}

Control* Shadow::AttachShadow(Control* root) {
  if (!attached_) return root;
  auto* box = new ShadowBox;
  box->GetLayout()->SetPadding(currentInset_, false);
  const int32_t width = GrownSize(root->GetFixedWidth(), currentInset_.left, currentInset_.right);
  if (width >= kSizeAuto && width != box->GetFixedWidth()) box->SetFixedWidth(width, true, false);
  const int32_t height = GrownSize(root->GetFixedHeight(), currentInset_.top, currentInset_.bottom);
  if (height >= kSizeAuto && height != box->GetFixedHeight()) box->SetFixedHeight(height, false);
  if (roundCorner_) root->SetBorderRound(kContentBorderRound);
  box->Add(root);
  box->SetBkImage(image_);
  shadowBox_ = box;
  shadowBoxAlive_ = box->GetWeakFlag();
  return box;
}

Box* Shadow::GetShadowBox() const { return shadowBoxAlive_.expired() ? nullptr : shadowBox_; }

}  // namespace ui
