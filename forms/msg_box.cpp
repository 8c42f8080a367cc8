#include "forms/msg_box.h"

#include <array>
#include <utility>

#include "forms/form_text.h"
#include "platform/windows.h"
#include "ui/controls/box.h"
#include "ui/controls/button.h"
#include "ui/controls/label.h"
#include "ui/window/event_args.h"

namespace {

struct StateLook {
  ui::ControlState state;
  const wchar_t* imageAttribute;
};

constexpr std::array<StateLook, 4> kStateLooks{{
    {ui::kControlStateNormal, L"normalimage"},
    {ui::kControlStateHot, L"hotimage"},
    {ui::kControlStatePushed, L"pushedimage"},
    {ui::kControlStateDisabled, L"disabledimage"},
}};

std::wstring BackgroundImageText(ui::Button& button, ui::ControlState state) {
  auto& images = button.GetStateImageMap().stateImages;
  const auto kind = images.find(ui::kStateImageBk);
  if (kind == images.end()) return L"";
  const auto image = kind->second.images.find(state);
  return image == kind->second.images.end() ? L"" : image->second.attribute.text;
}

}  // namespace

void MsgBox::SetButtonTexts(const std::wstring& noText, const std::wstring& yesText) {
  captionsAreIds_ = false;
  noCaption_ = noText;
  yesCaption_ = yesText;
}

void MsgBox::SetButtonTextIds(const std::wstring& noId, const std::wstring& yesId) {
  captionsAreIds_ = true;
  noCaption_ = noId;
  yesCaption_ = yesId;
}

bool MsgBox::ShowModal(ui::Window* owner, ResultCallback callback, bool swap) {
  if (!ModalDialog::ShowModal(owner, std::move(callback))) return false;
  if (swap) SwapButtonLooks();
  return true;
}

void MsgBox::InitWindow() {
  if (auto* root = dynamic_cast<ui::Box*>(GetRoot())) {
    root->GetCodeBubbledHandlers()[ui::kEventClick].push_back(
        MakeWeakCallback([this](ui::EventArgs* event) { return OnClick(event); }));
  }
  const std::pair<const wchar_t*, const MsgBoxText*> labels[] = {
      {L"title", &title}, {L"content", &content}, {L"detail", &detail}};
  for (const auto& [name, text] : labels) {
    if (auto* label = dynamic_cast<ui::Label*>(FindControlByName(name))) {
      SetFormText(*label, text->isId, text->text);
    }
  }
  btnYes_ = dynamic_cast<ui::Button*>(FindControlByName(L"btn_yes"));
  btnNo_ = dynamic_cast<ui::Button*>(FindControlByName(L"btn_no"));
  if (btnYes_ == nullptr || btnNo_ == nullptr) return;
  SetFormText(*btnYes_, captionsAreIds_, yesCaption_);
  SetFormText(*btnNo_, captionsAreIds_, noCaption_);
  btnYes_->SetVisible(!yesCaption_.empty());
  btnNo_->SetVisible(!noCaption_.empty());
  (yesCaption_.empty() ? btnNo_ : btnYes_)->SetFocus();
}

bool MsgBox::OnClick(ui::EventArgs* event) {
  const std::wstring& name = event->sender->GetName();
  if (name == L"btn_yes") {
    OnYes();
  } else if (name == L"btn_no" || name == L"btn_close") {
    OnNo();
  }
  return true;
}

LRESULT MsgBox::OnKeyDown(UINT, WPARAM wParam, LPARAM, BOOL& handled) {
  // A key that answered is consumed, so it does not also press the focused button.
  handled = wParam == VK_ESCAPE && Answer(0);
  return 0;
}

void MsgBox::SwapButtonLooks() {
  if (btnYes_ == nullptr || btnNo_ == nullptr) return;
  for (const StateLook& look : kStateLooks) {
    const std::wstring yesImage = BackgroundImageText(*btnYes_, look.state);
    const std::wstring noImage = BackgroundImageText(*btnNo_, look.state);
    btnYes_->SetAttribute(look.imageAttribute, noImage);
    btnNo_->SetAttribute(look.imageAttribute, yesImage);
    const std::wstring yesColor = btnYes_->GetStateTextColor(look.state);
    btnYes_->SetStateTextColor(look.state, btnNo_->GetStateTextColor(look.state));
    btnNo_->SetStateTextColor(look.state, yesColor);
  }
}
