/*
 * Runs the settings dialog: a list of tab labels beside one scrolling list that holds all three
 * pages. InitWindow copies the current settings into editedConfig and builds labels and pages in
 * the same order. Choosing a tab scrolls to its page through SelectTab, while scrolling the pages
 * moves the highlight through OnPageScroll; both keep currentTab up to date. OnConfirm applies the
 * copy, whether a button or the Enter key led there.
 */
#include "forms/setting_form.h"

#include <memory>
#include <string>

#include "forms/find_named_control.h"
#include "forms/setting_page_normal.h"
#include "forms/setting_page_resource.h"
#include "forms/setting_page_version.h"
#include "forms/setting_tab_label.h"
#include "launcher/launcher_context.h"
#include "platform/windows.h"
#include "ui/controls/box.h"
#include "ui/resources/lang_string_table.h"
#include "ui/window/event_args.h"
#include "ui/window/global_resources.h"

namespace {

constexpr const wchar_t* kTabCaptions[SettingForm::kTabCount] = {
    L"STRING_TAB_NORMAL", L"STRING_TAB_RESOURCE", L"STRING_TAB_VERSION"};
// The one box whose Enter and Esc stay inside it; every other control answers the window.
constexpr const wchar_t* kDownloadSpeedBox = L"text_speed";

// The order matches kTabCaptions and the numbers in the page skins' file names.
std::unique_ptr<SettingComponents::TabPage> MakePage(int index) {
  switch (index) {
    case 0:
      return std::make_unique<SettingComponents::TabPageNormal>();
    case 1:
      return std::make_unique<SettingComponents::TabPageResource>();
    default:
      return std::make_unique<SettingComponents::TabPageVersion>();
  }
}

}  // namespace

void SettingForm::InitWindow() {
  // A copy, so a cancelled dialog leaves the launcher's settings as they were.
  editedConfig = LauncherContext::GetInstance().GetEnvConfig();
  if (auto* root = dynamic_cast<ui::Box*>(GetRoot())) {
    root->GetCodeBubbledHandlers()[ui::kEventClick].push_back(
        MakeWeakCallback([this](ui::EventArgs* event) { return OnClick(event); }));
  }
  tabList = dynamic_cast<ui::ListBox*>(FindControlByName(L"setting_btns"));
  pageList = dynamic_cast<ui::ListBox*>(FindControlByName(L"setting_pages"));
  // Without both lists the form has no tabs, but its buttons still work, since their handler is
  // already hooked.
  if (tabList == nullptr || pageList == nullptr) return;
  tabList->GetCodeEventHandlers()[ui::kEventSelect].push_back(
      MakeWeakCallback([this](ui::EventArgs* event) { return OnTabSelect(event); }));
  pageList->SetKeyboardEnabled(false);
  pageList->GetCodeEventHandlers()[ui::kEventScrollChange].push_back(
      MakeWeakCallback([this](ui::EventArgs* event) { return OnPageScroll(event); }));
  currentTab = -1;
  for (int i = 0; i < kTabCount; ++i) {
    auto label = std::make_unique<SettingComponents::TabLabel>();
    ui::GlobalResources::FillBoxFromXmlCached(label.get(), L"setting/tab_label.xml", nullptr);
    if (!tabList->AddAt(label.get(), static_cast<size_t>(i))) return;
    SettingComponents::TabLabel* tab = label.release();  // the list owns it now
    // Labels are named "0", "1" and "2", the same strings their pages get in InitPage.
    tab->SetName(std::to_wstring(i));
    tab->nameLabel = dynamic_cast<ui::Label*>(FindNamedControl(*tab, L"tab_name"));
    if (tab->nameLabel != nullptr) {
      tab->nameLabel->SetText(ui::LangStringTable::GetInstance().GetText(kTabCaptions[i]));
    }
    std::unique_ptr<SettingComponents::TabPage> page = MakePage(i);
    ui::GlobalResources::FillBoxFromXml(
        page.get(), L"setting/tab_page" + std::to_wstring(i) + L".xml", nullptr);
    if (!pageList->AddAt(page.get(), static_cast<size_t>(i))) return;
    // InitPage comes last, when the page has its skin's controls and sits in the list.
    page.release()->InitPage(std::to_wstring(i), this);
  }
  tabList->SelectItem(0, false, false);
  pageList->SelectItem(0, false, false);
  if (ui::Control* root = GetRoot()) {
    windowAlpha_ = 255;
    root->Invalidate();
  }
  SelectTab(0);
}

SettingComponents::TabPage* SettingForm::PageAt(int index) const {
  // A list without a selection may give -1, which would become a huge position in the cast to
  // size_t.
  if (pageList == nullptr || index < 0) return nullptr;
  return dynamic_cast<SettingComponents::TabPage*>(pageList->GetItemAt(static_cast<size_t>(index)));
}

// Uses tabList unchecked: SelectTab tests it first, and the scroll handler is hooked only when
// both lists exist.
void SettingForm::HighlightTab(int index) {
  for (int k = 0; k < kTabCount; ++k) {
    auto* tab =
        dynamic_cast<SettingComponents::TabLabel*>(tabList->GetItemAt(static_cast<size_t>(k)));
    if (tab == nullptr) continue;
    tab->Selected(k == index, false);
    // The current tab's caption shows in the label's disabled colour.
    if (tab->nameLabel != nullptr) tab->nameLabel->SetEnabled(k != index);
  }
}

void SettingForm::SelectTab(int index) {
  if (index < 0 || index >= kTabCount || tabList == nullptr || pageList == nullptr) return;
  HighlightTab(index);
  const int y = pageList->GetScrollPos().cy;
  const std::vector<int>& offsets = pageList->GetItemOffsets();
  // A page without a known offset counts as starting at 0. With offsets 0, 400 and 900 and the
  // list at 400, tab 2 scrolls down by 500 and tab 0 up by 400.
  const int top = static_cast<size_t>(index) < offsets.size() ? offsets[index] : 0;
  if (y < top) {
    pageList->LineDown(top - y, true);
  } else if (y > top) {
    pageList->LineUp(y - top, true);
  }
  currentTab = index;
}

bool SettingForm::OnTabSelect(ui::EventArgs* event) {
  if (event->sender == nullptr || event->sender->GetName() != L"setting_btns") return false;
  // The pages passed on the way must not move the highlight.
  pageList->SetScrollChangeSuppressed(true);
  SelectTab(tabList->GetSelectedIndex());
  return false;
}

// Follows the scroll position: the current tab is the last page whose top is at or above it.
bool SettingForm::OnPageScroll(ui::EventArgs* event) {
  if (event->sender == nullptr || event->sender->GetName() != L"setting_pages") return false;
  // The page is about to sit elsewhere, so its open drop-downs are closed.
  if (SettingComponents::TabPage* page = PageAt(pageList->GetSelectedIndex())) {
    page->CloseDropDowns();
  }
  const int y = pageList->GetScrollPos().cy;
  const std::vector<int>& offsets = pageList->GetItemOffsets();
  int visible = 0;
  // Searched from the end, so the first hit is the lowest page already reached. With offsets 0,
  // 400 and 900, a position of 650 gives page 1; with no offsets the result stays 0.
  for (int i = static_cast<int>(offsets.size()) - 1; i >= 0; --i) {
    if (offsets[static_cast<size_t>(i)] <= y) {
      visible = i;
      break;
    }
  }
  // Repaints the tabs only on a change, as scroll events arrive many times within one page.
  if (visible != currentTab) {
    currentTab = visible;
    HighlightTab(visible);
  }
  return false;
}

bool SettingForm::OnClick(ui::EventArgs* event) {
  const std::wstring& name = event->sender->GetName();
  if (name == L"btn_confirm") {
    OnConfirm();
  } else if (name == L"btn_cancel" || name == L"btn_close") {
    OnCancel();
  }
  return true;
}

void SettingForm::OnConfirm() {
  // A second confirm, by click or key, must not apply the settings again.
  if (IsAnswered()) return;
  LauncherContext::GetInstance().ApplySettings(editedConfig);
  (void)Answer(1);
}

void SettingForm::RefreshPages() {
  for (int i = 0; i < kTabCount; ++i) {
    // Pages that are missing or of another class are skipped.
    if (SettingComponents::TabPage* page = PageAt(i)) page->RefreshState();
  }
}

// An answered form can still be in the window list, so it is passed over; null means no form is
// open for editing.
SettingForm* SettingForm::Find() {
  for (ui::Window* window : ui::GlobalResources::GetWindowList()) {
    if (auto* form = dynamic_cast<SettingForm*>(window); form != nullptr && !form->IsAnswered()) {
      return form;
    }
  }
  return nullptr;
}

// Enter confirms and Esc cancels, except in the speed box, where both keys just leave the box and
// the dialog stays open. Other keys return with `handled` FALSE and take their normal way.
LRESULT SettingForm::OnKeyDown(UINT msg, WPARAM wParam, LPARAM lParam, BOOL& handled) {
  handled = FALSE;
  if (msg != WM_KEYDOWN || (wParam != VK_ESCAPE && wParam != VK_RETURN)) return 0;
  ui::Control* focused = GetFocusControl();
  const bool inSpeedBox = focused != nullptr && focused->GetName() == kDownloadSpeedBox;
  if (inSpeedBox && wParam == VK_RETURN) {
    // The box takes the Enter itself, which commits its value, then loses the focus.
    keyDown_ = focused;
    // Built by hand because the message is marked handled below and so would not reach the box by
    // itself.
    ui::EventArgs event;
    event.type = ui::kEventKeyDown;
    event.sender = focused;
    event.wParam = VK_RETURN;
    event.keyChar = VK_RETURN;
    event.lParam = lParam;
    event.timeStamp = GetTickCount();
    focused->DispatchEvent(event);
  }
  // Taking the focus away commits a speed box's value before a confirm applies the copy.
  if (focused != nullptr) SetFocusControl(nullptr);
  // Returns before the answer code, so a second Enter, pressed with the focus outside the box, is
  // what confirms.
  if (inSpeedBox) {
    if (wParam == VK_ESCAPE) keyDown_ = nullptr;
    handled = TRUE;
    return 0;
  }
  // A key that answered is consumed, so it does not also press the focused button.
  if (IsAnswered()) return 0;
  if (wParam == VK_ESCAPE) {
    OnCancel();
  } else {
    OnConfirm();
  }
  handled = TRUE;
  return 0;
}
