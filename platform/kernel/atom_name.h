// Names that compare the way Windows atoms do: case-insensitively, and an integer name
// (MAKEINTRESOURCEW / MAKEINTATOM) equal to its "#<number>" spelling.
#pragma once

#include <string>

#include "platform/win_types.h"

namespace platform {

std::wstring UpperCase(std::wstring text);
// The comparison key of a name: "#129" for integer 129 and for the text "#129", otherwise
// the text in upper case.
std::wstring AtomKey(LPCWSTR name);

}  // namespace platform
