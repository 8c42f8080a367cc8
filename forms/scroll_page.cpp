/*
 * Shows one poster image and opens its link when the image is pressed; Bind connects the two and
 * Forget cuts them apart again.
 */
#include "forms/scroll_page.h"

#include "base/string_util.h"
#include "forms/find_named_control.h"
#include "launcher/launcher_context.h"
#include "ui/window/event_args.h"

namespace MainComponents {

void ScrollPage::Bind(const std::string& image, const std::string& linkKey) {
  image_ = FindNamedControl(*this, L"bk_image");
  if (image_ != nullptr) {
    image_->GetCodeEventHandlers()[ui::kEventMouseButtonDown].push_back(
        MakeWeakCallback([this](ui::EventArgs* event) { return OnImageButtonDown(event); }));
    image_->SetBkImage(ui::StringUtil::MbcsToWide(image, ui::StringUtil::kCodePageUtf8));
  }
  linkKey_ = linkKey;
}

// The handler stays registered, but with a null image it opens nothing.
void ScrollPage::Forget() {
  image_ = nullptr;
  linkKey_.clear();
}

bool ScrollPage::OnImageButtonDown(ui::EventArgs* event) {
  // Presses reported by another sender are ignored.
  if (image_ != nullptr && event->sender == image_) {
    LauncherContext::GetInstance().OpenLink(linkKey_, true);
  }
  return false;
}

}  // namespace MainComponents
