// A factory for skin tags the built-in table does not know: it takes the tag name and returns
// a new control, or null when it does not make that tag either.
#pragma once

#include <functional>
#include <string>

namespace ui {

class Control;

using CreateControlCallback = std::function<Control*(const std::wstring& tag)>;

}  // namespace ui
