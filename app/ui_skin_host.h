// The skin host over the UI layer's global resources, language table and text rendering.
#pragma once

#include "launcher/skin_host.h"

class UiSkinHost : public SkinHost {
 public:
  // Installs the process-wide instance as the launcher's skin host.
  static void InstallInstance();

  void SetChannelCode(const std::wstring& channel) override;
  bool InstallFonts() override;
  std::wstring GetLanguage() override;
  std::string GetLanguageText(const std::string& id) override;
  bool ReadResourceFile(const std::wstring& name, std::string& text) override;
  void SetTextOverride(const std::wstring& id, const std::wstring& text) override;
};
