// Checks for path texts that come from outside the program (server version maps, patch and
// update lists, archive entries, settings files) before they are used as or in a path.
// "\" and "/" both separate components.
#pragma once

#include <string>
#include <string_view>

// True when `path` is relative and safe to join under a base folder: not empty, no leading
// separator, every component non-empty (so no doubled or trailing separator) and neither "."
// nor "..", and no ":" (drive letters, streams) or NUL anywhere.
bool IsSafeRelativePath(std::string_view path);

// True for one safe component: IsSafeRelativePath and no separator at all.
bool IsSafeFileName(std::string_view name);

// Joins `base` and `relative` with "\" (none is added when `base` is empty or already ends in
// a separator) once `relative` passes IsSafeRelativePath and the joined path, with symbolic
// links resolved as far as the path exists, stays inside `base`. Otherwise false and `joined`
// is unchanged.
bool JoinRelativePath(const std::string& base, std::string_view relative, std::string& joined);

// True for an MD5 digest text used as a file name: exactly 32 lowercase hexadecimal digits.
bool IsMd5Text(std::string_view text);

// True for a version text used in a path or URL: three runs of ASCII digits joined by "_"
// (for example 1_2_3).
bool IsVersionText(std::string_view text);
