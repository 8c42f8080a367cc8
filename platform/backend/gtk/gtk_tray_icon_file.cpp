/*
 * Writes the icon in the constructor and removes it in the destructor. path_ is set only after a
 * successful write, so it alone tells whether a file is there to remove.
 */
#include "platform/backend/gtk/gtk_tray_icon_file.h"

#include <cstdio>

#include "platform/station/runtime_folder.h"

namespace platform {

GtkTrayIconFile::GtkTrayIconFile(const std::string& name, const Surface& pixels)
    : folder_(RuntimeFolder::Sub("icons")), name_(name) {
  if (folder_.empty()) return;
  const std::string path = folder_ + "/" + name_ + ".png";
  if (pixels.WritePng(path)) {
    path_ = path;
  } else {
    std::remove(path.c_str());  // a partly written file
  }
}

GtkTrayIconFile::~GtkTrayIconFile() {
  if (ok()) std::remove(path_.c_str());
}

}  // namespace platform
