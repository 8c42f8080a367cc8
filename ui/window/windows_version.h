// Version checks that the framework makes before it uses a feature of newer Windows releases.
#pragma once

namespace ui {

// True when the running system offers what Windows 6.minor or later offers. The Linux layer
// under the program provides every feature the framework asks about (animations from 6.0, the
// touch keyboard check from 6.2), so it answers as the current release, 10.0.
bool IsWindows6xOrLater(int minor);

}  // namespace ui
