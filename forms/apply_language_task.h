// Switches the UI to another language code: the launcher's font faces are applied again
// (`applyFontFaces`, may be empty), fonts, colours, classes and texts are reloaded, then the
// channel configuration; the main window is told when that was read. Nothing happens when the
// code is already the current one. UI thread, as a posted task.
#pragma once

#include <functional>
#include <string>

void ApplyLanguageTask(const std::wstring& code, const std::function<void()>& applyFontFaces);
