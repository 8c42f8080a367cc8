// Path texts in the program's own spelling, where "\" separates folders ("/" is accepted and
// turned into "\"). Narrow and wide twins behave the same.
#pragma once

#include <string>

// trailing = true: a trailing "\" is added unless one ("\" or "/") is there; an empty path
// becomes "\". trailing = false: every trailing separator is removed.
std::string NormalizeDirPathA(const std::string& path, bool trailing);
std::wstring NormalizeDirPathW(const std::wstring& path, bool trailing);

// Cuts at the last separator: `folder` is the text before it and `name` the text after it
// (possibly empty). False, outputs untouched, for an empty path, a path without separator and
// a path whose only separator is its first character.
bool SplitPathA(const std::string& path, std::string& folder, std::string& name);
bool SplitPathW(const std::wstring& path, std::wstring& folder, std::wstring& name);
