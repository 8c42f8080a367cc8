#include "ui/window/windows_version.h"

namespace ui {

namespace {

constexpr int kReportedMajor = 10;
constexpr int kReportedMinor = 0;

}  // namespace

bool IsWindows6xOrLater(int minor) {
  return kReportedMajor > 6 || (kReportedMajor == 6 && kReportedMinor >= minor);
}

}  // namespace ui
