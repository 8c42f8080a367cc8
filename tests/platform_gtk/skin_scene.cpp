/*
 * Builds a window from two skin strings, shows it and counts the clicks on its button. Open
 * registers the global skin before the window skin, which refers to its font and colours by name.
 * The click handler keeps a pointer to the scene, so the scene must outlive its window.
 */
#include "tests/platform_gtk/skin_scene.h"

#include "tests/ui_window/plain_window.h"
#include "ui/controls/control.h"
#include "ui/window/event_args.h"
#include "ui/window/global_resources.h"
#include "ui/window/skin_builder.h"

namespace platform_test {

namespace {

// Flat colours and one line of text: what differs between the renderings is the display path.
constexpr wchar_t kGlobalSkin[] =
    L"<Global>"
    L"<Font id=\"scene\" name=\"DejaVu Sans\" size=\"18\"/>"
    L"<TextColor name=\"scene_back\" value=\"#FF203040\"/>"
    L"<TextColor name=\"scene_button\" value=\"#FFE0A030\"/>"
    L"<TextColor name=\"scene_text\" value=\"#FF101010\"/>"
    L"</Global>";
constexpr wchar_t kWindowSkin[] =
    L"<Window shadowattached=\"false\">"
    L"<VBox bkcolor=\"scene_back\">"
    L"<Button name=\"go\" margin=\"40,40,0,0\" width=\"160\" height=\"48\" "
    L"bkcolor=\"scene_button\" "
    L"font=\"scene\" normaltextcolor=\"scene_text\" text=\"Start game\"/>"
    L"</VBox></Window>";

}  // namespace

SkinScene::SkinScene() = default;

SkinScene::~SkinScene() {
  // The window goes first, while the global resources its controls were built with still exist.
  window_.reset();
  ui::GlobalResources::Shutdown();
}

HWND SkinScene::hwnd() const { return window_ ? window_->GetHWND() : nullptr; }

// On failure the error text is set and false returned; a window already created stays until the
// destructor, so hwnd() can be non-null after a failed Open.
bool SkinScene::Open(std::string* error) {
  ui::GlobalResources::Startup(L"scene\\", L"themes\\default", L"en");
  window_ = std::make_unique<PlainWindow>();
  if (!window_->CreateAt(kRect)) {
    *error = "the window was not created";
    return false;
  }
  ui::SkinBuilder resources;
  resources.Create(kGlobalSkin, nullptr, window_.get(), nullptr, nullptr);
  ui::SkinBuilder builder;
  ui::Control* root = builder.Create(kWindowSkin, nullptr, window_.get(), nullptr, nullptr);
  if (!root || !window_->AttachRootControl(root)) {
    *error = "the skin did not build";
    return false;
  }
  button_ = window_->FindControlByName(L"go");
  if (!button_) {
    *error = "the skin has no button";
    return false;
  }
  // The sender check counts only events that come from the button itself.
  button_->GetCodeEventHandlers()[ui::kEventClick].push_back([this](ui::EventArgs* event) {
    if (event->sender == button_) ++clicks_;
    return true;
  });
  // Returning true does not promise pixels on the screen; the GTK test still polls for them before
  // comparing.
  ShowWindow(hwnd(), SW_SHOWNORMAL);
  UpdateWindow(hwnd());
  PumpMessages();
  return true;
}

}  // namespace platform_test
