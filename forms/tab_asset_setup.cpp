#include "forms/tab_asset_setup.h"

#include "forms/game_click_report.h"
#include "forms/game_requests.h"
#include "forms/setup_path_form.h"
#include "launcher/launcher_context.h"
#include "ui/window/event_args.h"

namespace MainComponents {

namespace {

std::wstring GameFolder() { return LauncherContext::GetInstance().GetEnvConfig().gamePath; }

}  // namespace

void TabAssetSetup::BindControls() {
  textTitle_ = FindPageControl<ui::Label>(L"text_title");
  textSetPath_ = FindPageControl<ui::Label>(L"text_set_path");
  btnSetPath_ = FindPageControl<ui::Button>(L"btn_set_path");
  if (textTitle_ != nullptr) textTitle_->SetTextId(L"STRING_SET_PATH", false);
  if (textSetPath_ != nullptr) textSetPath_->SetText(GameFolder());
  if (btnSetPath_ != nullptr) {
    btnSetPath_->GetCodeEventHandlers()[ui::kEventClick].push_back(
        MakeWeakCallback([this](ui::EventArgs* event) { return OnSetPathClick(event); }));
  }
}

void TabAssetSetup::ForgetControls() { textSetPath_ = nullptr; }

void TabAssetSetup::RefreshTexts() {
  if (textTitle_ != nullptr) textTitle_->SetTextId(L"STRING_SET_PATH", true);
  if (textSetPath_ != nullptr) textSetPath_->SetText(GameFolder());
}

bool TabAssetSetup::OnSetPathClick(ui::EventArgs* event) {
  if (event->sender->GetName() != L"btn_set_path") return true;
  auto* form = new SetupPathForm();
  (void)form->ShowModal(GetWindow(),
                        MakeWeakCallback([this](int result) { OnSetupPathResult(result); }));
  return true;
}

void TabAssetSetup::OnSetupPathResult(int result) {
  if (result == 0) return;
  requests_.CreateGameFolder();
  requests_.StartGameUpdate(false);
  SendGameClickReport(requests_, kInstallClickReport);
}

}  // namespace MainComponents
