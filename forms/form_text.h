// Puts a text on a label the way the forms give texts: a language-string id (the literal text
// kept, so the id's text shows in the current language as long as no literal is set) or a
// literal text.
#pragma once

#include <string>

#include "ui/controls/label.h"

void SetFormText(ui::Label& label, bool isId, const std::wstring& text);
