// Installs the application's skin host before any test runs, as the program's UI thread does
// before the context starts.
#include "app/ui_skin_host.h"

namespace {

const bool installed = [] {
  UiSkinHost::InstallInstance();
  return true;
}();

}  // namespace
