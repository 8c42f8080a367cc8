// What the launcher needs of the skin's resources and text layout, which live in the UI layer
// above it: the channel code, the launcher's fonts, the current language and its texts, the
// skin's files and the replacement texts of the channel. The application installs the one
// implementation before the context starts; without one the context runs with no skin (the
// engine's own test programs).
#pragma once

#include <string>

class SkinHost {
 public:
  // The installed host, or null.
  static SkinHost* Installed();
  static void Install(SkinHost* host);

  virtual ~SkinHost() = default;

  virtual void SetChannelCode(const std::wstring& channel) = 0;
  // Installs the launcher's fonts and points the face aliases at them; false when one of them
  // could not be installed.
  virtual bool InstallFonts() = 0;
  // The language code of the loaded language file.
  virtual std::wstring GetLanguage() = 0;
  // The text of a language-string id in UTF-8.
  virtual std::string GetLanguageText(const std::string& id) = 0;
  // A file of the skin's resources; false when it cannot be read.
  virtual bool ReadResourceFile(const std::wstring& name, std::string& text) = 0;
  // Replaces the text of a language-string id for the rest of the run.
  virtual void SetTextOverride(const std::wstring& id, const std::wstring& text) = 0;
};
