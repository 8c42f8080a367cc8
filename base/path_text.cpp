#include "base/path_text.h"

#include <algorithm>

namespace {

template <typename Text>
Text NormalizeDirPath(const Text& path, bool trailing) {
  using Char = typename Text::value_type;
  Text result = path;
  std::replace(result.begin(), result.end(), Char('/'), Char('\\'));
  if (trailing) {
    if (result.empty() || result.back() != Char('\\')) result += Char('\\');
  } else {
    while (!result.empty() && result.back() == Char('\\')) result.pop_back();
  }
  return result;
}

template <typename Text>
bool SplitPath(const Text& path, Text& folder, Text& name) {
  using Char = typename Text::value_type;
  if (path.empty()) return false;
  Text converted = path;
  std::replace(converted.begin(), converted.end(), Char('/'), Char('\\'));
  const size_t last = converted.rfind(Char('\\'));
  if (last == Text::npos || last == 0) return false;
  folder = converted.substr(0, last);
  name = converted.substr(last + 1);
  return true;
}

}  // namespace

std::string NormalizeDirPathA(const std::string& path, bool trailing) {
  return NormalizeDirPath(path, trailing);
}

std::wstring NormalizeDirPathW(const std::wstring& path, bool trailing) {
  return NormalizeDirPath(path, trailing);
}

bool SplitPathA(const std::string& path, std::string& folder, std::string& name) {
  return SplitPath(path, folder, name);
}

bool SplitPathW(const std::wstring& path, std::wstring& folder, std::wstring& name) {
  return SplitPath(path, folder, name);
}
