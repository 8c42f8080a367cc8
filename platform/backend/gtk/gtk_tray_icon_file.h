// A tray icon's pixels as a PNG file in the launcher's private runtime folder: a
// StatusNotifierItem host loads an item's icon by name from a folder the item names. The file
// goes with the object. Event thread only.
#pragma once

#include <string>

#include "platform/surface.h"

namespace platform {

class GtkTrayIconFile {
 public:
  // Writes "<folder>/<name>.png"; ok() is false when the folder or the file cannot be made.
  GtkTrayIconFile(const std::string& name, const Surface& pixels);
  ~GtkTrayIconFile();
  GtkTrayIconFile(const GtkTrayIconFile&) = delete;
  GtkTrayIconFile& operator=(const GtkTrayIconFile&) = delete;

  bool ok() const { return !path_.empty(); }
  const std::string& folder() const { return folder_; }
  const std::string& name() const { return name_; }

 private:
  std::string folder_;
  std::string name_;
  std::string path_;  // empty when nothing was written
};

}  // namespace platform
