/*
 * Loads the icon from the running executable's own resources, sized by the two given system
 * metrics, as a shared handle.
 */
#include "forms/program_icon.h"

namespace {
constexpr WORD kProgramIconId = 107;
}  // namespace

HICON LoadProgramIcon(int widthMetric, int heightMetric) {
  return static_cast<HICON>(LoadImageW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(kProgramIconId),
                                       IMAGE_ICON, GetSystemMetrics(widthMetric),
                                       GetSystemMetrics(heightMetric), LR_SHARED));
}
