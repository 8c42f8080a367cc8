// Access to a window's pixels: the surface its painting draws on. Call on the window's
// thread (painting writes the pixels without a lock).
#pragma once

#include <string>

#include "platform/surface.h"
#include "platform/win_types.h"

namespace platform {

// Copies the window's current pixels; false for an unknown window.
bool CopyWindowSurface(HWND hwnd, Surface* out);
// Writes the window's current pixels as a PNG file.
[[nodiscard]] bool WriteWindowPng(HWND hwnd, const std::string& path, std::string* error = nullptr);

}  // namespace platform
