/*
 * Reads "key=text" lines from a file or a memory block and answers lookups by id. Both loads
 * collect cleaned lines through KeepLine and hand them to Install, which replaces the whole table.
 * Lookup picks the override or the loaded text under the lock, and the two getters then expand the
 * written line breaks in their own copy. Overrides must be set after a load, because Install
 * clears them.
 */
#include "ui/resources/lang_string_table.h"

#include <cstdio>
#include <cstring>
#include <memory>

#include "base/path_util.h"
#include "base/string_util.h"

namespace ui {

namespace {

// A file line is read in pieces of at most this many bytes; a longer line gives several.
constexpr int kLineBufferSize = 4096;

// Covers tab, carriage return and line feed, so the line end that fgets keeps is removed too. The
// lower bound matters where wchar_t is signed.
bool IsTrimmed(wchar_t c) { return c == L' ' || (c >= 0 && c <= 29); }

std::wstring Trim(const std::wstring& text) {
  size_t begin = 0;
  size_t end = text.size();
  while (begin < end && IsTrimmed(text[begin])) ++begin;
  while (end > begin && IsTrimmed(text[end - 1])) --end;
  return text.substr(begin, end - begin);
}

// Converts one line's bytes up to their first NUL and keeps the line when it is not blank.
void KeepLine(const char* bytes, size_t length, std::vector<std::wstring>& lines) {
  const void* nul = std::memchr(bytes, 0, length);
  if (nul) length = static_cast<size_t>(static_cast<const char*>(nul) - bytes);
  std::wstring line =
      Trim(StringUtil::MbcsToWide(std::string(bytes, length), StringUtil::kCodePageUtf8));
  if (!line.empty()) lines.push_back(std::move(line));
}

}  // namespace

LangStringTable& LangStringTable::GetInstance() {
  static LangStringTable instance;
  return instance;
}

bool LangStringTable::LoadFromFile(const std::wstring& path) {
  std::vector<std::wstring> lines;
  std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(base::NativePath(path).c_str(), "r"),
                                             &std::fclose);
  if (file) {
    char buffer[kLineBufferSize];
    while (std::fgets(buffer, sizeof(buffer), file.get())) {
      KeepLine(buffer, std::strlen(buffer), lines);
    }
  }
  Install(lines);
  return file != nullptr;
}

bool LangStringTable::LoadFromMemory(const void* data, size_t size) {
  std::vector<std::wstring> lines;
  const char* bytes = static_cast<const char*>(data);
  size_t lineStart = 0;
  // Runs one step past the last byte so that a final line without a line end is kept: "a=1\nb=2"
  // gives lines at i = 3 and i = 7. The size test comes first, so bytes[size] is not read.
  for (size_t i = 0; i <= size; ++i) {
    if (i == size || bytes[i] == '\n' || bytes[i] == '\0') {
      KeepLine(bytes + lineStart, i - lineStart, lines);
      lineStart = i + 1;
    }
  }
  Install(lines);
  return true;
}

void LangStringTable::Install(const std::vector<std::wstring>& lines) {
  TextMap texts;
  for (const std::wstring& line : lines) {
    const std::vector<std::wstring> pieces = StringUtil::Split(line, L"=");
    // A line with a second "=" is skipped whole, as "A=b=c" splits into three pieces.
    if (pieces.size() != 2) continue;
    std::wstring key = Trim(pieces[0]);
    // A semicolon before the "=" drops the line, which lets "; A = b" serve as a comment; one in
    // the text does no harm.
    if (key.find(L';') != std::wstring::npos) continue;
    // A repeated key keeps its last text.
    texts[std::move(key)] = Trim(pieces[1]);
  }
  // The map is built before the lock is taken, so lookups wait only for the swap and see either
  // the old table or the new one.
  std::lock_guard<std::mutex> guard(lock_);
  texts_ = std::move(texts);
  overrides_.clear();
}

bool LangStringTable::Lookup(const std::wstring& id, std::wstring& text) const {
  if (id.empty()) return false;
  std::lock_guard<std::mutex> guard(lock_);
  const auto entry = texts_.find(id);
  if (entry == texts_.end()) return false;
  const auto override = overrides_.find(id);
  // Copied out while the lock is held, since a load may replace both maps right after.
  text = override != overrides_.end() ? override->second : entry->second;
  return true;
}

std::wstring LangStringTable::GetText(const std::wstring& id) const {
  std::wstring text;
  if (!Lookup(id, text)) return {};
  StringUtil::ReplaceAll(L"\\r", L"\r", text);
  StringUtil::ReplaceAll(L"\\n", L"\n", text);
  return text;
}

std::string LangStringTable::GetTextUtf8(const std::string& id) const {
  std::wstring text;
  if (!Lookup(StringUtil::MbcsToWide(id, StringUtil::kCodePageUtf8), text)) return {};
  std::string utf8 = StringUtil::WideToMbcs(text, StringUtil::kCodePageUtf8);
  // Replacing bytes after the conversion is sound because UTF-8 never uses ASCII bytes inside a
  // longer sequence.
  StringUtil::ReplaceAllNarrow("\\r", "\r", utf8);
  StringUtil::ReplaceAllNarrow("\\n", "\n", utf8);
  return utf8;
}

void LangStringTable::SetOverride(const std::wstring& id, const std::wstring& text) {
  std::lock_guard<std::mutex> guard(lock_);
  overrides_[id] = text;
}

}  // namespace ui
