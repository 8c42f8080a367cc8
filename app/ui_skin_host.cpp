#include "app/ui_skin_host.h"

#include "app/font_installer.h"
#include "ui/resources/lang_string_table.h"
#include "ui/window/global_resources.h"

void UiSkinHost::InstallInstance() {
  static UiSkinHost instance;
  SkinHost::Install(&instance);
}

void UiSkinHost::SetChannelCode(const std::wstring& channel) {
  ui::GlobalResources::SetChannelCode(channel);
}

bool UiSkinHost::InstallFonts() { return ::InstallFonts(); }

std::wstring UiSkinHost::GetLanguage() { return ui::GlobalResources::GetLanguage(); }

std::string UiSkinHost::GetLanguageText(const std::string& id) {
  return ui::LangStringTable::GetInstance().GetTextUtf8(id);
}

bool UiSkinHost::ReadResourceFile(const std::wstring& name, std::string& text) {
  return ui::GlobalResources::ReadResourceFile(name, text);
}

void UiSkinHost::SetTextOverride(const std::wstring& id, const std::wstring& text) {
  ui::LangStringTable::GetInstance().SetOverride(id, text);
}
