#include "base/relative_path.h"

#include <filesystem>
#include <system_error>

#include "base/fs_path.h"

namespace {

bool IsSeparator(char c) { return c == '\\' || c == '/'; }

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The absolute form of `path` with symbolic links resolved as far as it exists.
bool Resolve(const std::filesystem::path& path, std::filesystem::path& resolved) {
  std::error_code error;
  const std::filesystem::path absolute = std::filesystem::absolute(path, error);
  if (error) return false;
  resolved = std::filesystem::weakly_canonical(absolute, error);
  return !error;
}

// True when a component of `path` is a symbolic link whose target does not exist: resolving
// cannot see where it leads, and writing through it would create its target wherever it is.
bool HasDanglingLink(const std::filesystem::path& path) {
  std::filesystem::path walked;
  for (const std::filesystem::path& part : path) {
    walked /= part;
    std::error_code error;
    if (std::filesystem::is_symlink(std::filesystem::symlink_status(walked, error)) &&
        !std::filesystem::exists(walked, error)) {
      return true;
    }
  }
  return false;
}

// True when the resolved `inner` path lies at or below the resolved `outer` one.
bool StaysInside(const std::filesystem::path& outer, const std::filesystem::path& inner) {
  if (HasDanglingLink(inner)) return false;
  std::filesystem::path resolvedOuter, resolvedInner;
  if (!Resolve(outer, resolvedOuter) || !Resolve(inner, resolvedInner)) return false;
  auto innerPart = resolvedInner.begin();
  for (auto outerPart = resolvedOuter.begin(); outerPart != resolvedOuter.end(); ++outerPart) {
    // A trailing separator leaves an empty last element on the outer path.
    if (outerPart->empty()) continue;
    if (innerPart == resolvedInner.end() || *innerPart != *outerPart) return false;
    ++innerPart;
  }
  return true;
}

}  // namespace

bool IsSafeRelativePath(std::string_view path) {
  if (path.empty()) return false;
  size_t componentStart = 0;
  for (size_t i = 0; i <= path.size(); ++i) {
    if (i < path.size() && !IsSeparator(path[i])) {
      if (path[i] == ':' || path[i] == '\0') return false;
      continue;
    }
    const std::string_view component = path.substr(componentStart, i - componentStart);
    if (component.empty() || component == "." || component == "..") return false;
    componentStart = i + 1;
  }
  return true;
}

bool IsSafeFileName(std::string_view name) {
  return IsSafeRelativePath(name) && name.find_first_of("\\/") == std::string_view::npos;
}

bool JoinRelativePath(const std::string& base, std::string_view relative, std::string& joined) {
  if (!IsSafeRelativePath(relative)) return false;
  std::string result = base;
  if (!result.empty() && !IsSeparator(result.back())) result += '\\';
  result += relative;
  const std::filesystem::path fsBase = base.empty() ? std::filesystem::path(".") : FsPath(base);
  if (!StaysInside(fsBase, FsPath(result))) return false;
  joined = std::move(result);
  return true;
}

bool IsMd5Text(std::string_view text) {
  if (text.size() != 32) return false;
  for (char c : text) {
    if (!IsDigit(c) && !(c >= 'a' && c <= 'f')) return false;
  }
  return true;
}

bool IsVersionText(std::string_view text) {
  int pieces = 1;
  size_t digitsInPiece = 0;
  for (char c : text) {
    if (IsDigit(c)) {
      ++digitsInPiece;
    } else if (c == '_' && digitsInPiece > 0) {
      ++pieces;
      digitsInPiece = 0;
    } else {
      return false;
    }
  }
  return pieces == 3 && digitsInPiece > 0;
}
