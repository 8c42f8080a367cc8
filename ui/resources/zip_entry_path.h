// The archive entry form of a skin path: forward slashes, no empty, "." or ".." segments.
#pragma once

#include <string>

namespace ui {

// "resources\themes\default\main\../public/bk.png" becomes
// "resources/themes/default/public/bk.png". A ".." with no segment before it is dropped; a
// trailing "." or ".." segment without a following "/" stays as it is.
std::wstring GetZipEntryPath(const std::wstring& path);

}  // namespace ui
