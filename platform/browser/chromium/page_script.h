// The script the Chromium runtime adds to every new document: it keeps the page functions
// handed to the launcher, carries the calls of the page object's native functions, window
// pop-ups and focus changes to the binding, and then runs the launcher's extension code with
// its "native function" declarations made into calls of that carrier.
#pragma once

#include <string>

namespace platform {

class PageScript {
 public:
  // The binding the page side's messages arrive through.
  static constexpr char kBindingName[] = "__launcherPageBinding";
  // The page's object that the runtime calls into.
  static constexpr char kHelperName[] = "__launcherPage";

  // The document script for the extension code (UTF-8; may be empty).
  static std::string Build(const std::string& extensionCode);
  // The extension code with each "native function name();" made a function that hands its
  // arguments to the carrier.
  static std::string TranslateNatives(const std::string& extensionCode);
};

}  // namespace platform
