#include "ui/window/markup_parser.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <cwchar>
#include <cwctype>
#include <limits>

#include "base/path_util.h"
#include "base/string_util.h"

namespace ui {

namespace {

constexpr size_t kErrorLocationLength = 49;

bool IsWhitespace(wchar_t c) { return c >= 1 && c <= 32; }

bool IsNameChar(wchar_t c) {
  return std::iswalnum(static_cast<wint_t>(c)) || c == L'_' || c == L':';
}

struct Entity {
  const wchar_t* text;
  size_t length;
  wchar_t value;
};
constexpr Entity kEntities[] = {
    {L"&amp;", 5, L'&'}, {L"&apos;", 6, L'\''}, {L"&lt;", 4, L'<'},
    {L"&gt;", 4, L'>'},  {L"&quot;", 6, L'"'},
};

// Reads the file into bytes; returns the error message, or null on success.
const wchar_t* ReadWholeFile(int fd, std::string& bytes) {
  struct stat status {};
  if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) return L"Error opening file";
  if (status.st_size == 0) return L"File is empty";
  if (static_cast<uint64_t>(status.st_size) > MarkupParser::kMaxFileSize) return L"File too large";
  bytes.resize(static_cast<size_t>(status.st_size));
  size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t got = ::read(fd, bytes.data() + done, bytes.size() - done);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) return L"Could not read file";
    done += static_cast<size_t>(got);
  }
  return nullptr;
}

}  // namespace

void MarkupParser::Release() {
  text_.clear();
  elements_.clear();
  capacity_ = 0;
}

bool MarkupParser::LoadFromString(const std::wstring& text) {
  Release();
  return ParseText(std::vector<wchar_t>(text.c_str(), text.c_str() + text.size() + 1));
}

bool MarkupParser::LoadFromFile(const std::wstring& path, const std::wstring& resourcePath) {
  Release();
  const bool absolute = !path.empty() && (path[0] == L'\\' || path[0] == L'/');
  const std::string nativePath = base::NativePath(absolute ? path : resourcePath + path);
  const int fd = ::open(nativePath.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return FailFile(L"Error opening file");
  std::string bytes;
  const wchar_t* error = ReadWholeFile(fd, bytes);
  ::close(fd);
  if (error) return FailFile(error);
  if (bytes.size() > 2 && bytes.compare(0, 3, "\xEF\xBB\xBF") == 0) bytes.erase(0, 3);
  return ParseUtf8(bytes);
}

bool MarkupParser::LoadFromMemory(const char* data, size_t size) {
  Release();
  const char* end = data ? static_cast<const char*>(std::memchr(data, 0, size)) : nullptr;
  return ParseUtf8(data ? std::string(data, end ? end : data + size) : std::string());
}

bool MarkupParser::ParseUtf8(const std::string& bytes) {
  const std::wstring text = StringUtil::MbcsToWide(bytes, StringUtil::kCodePageUtf8);
  return ParseText(std::vector<wchar_t>(text.c_str(), text.c_str() + text.size() + 1));
}

const MarkupParser::Element* MarkupParser::GetElement(uint32_t element) const {
  return element != 0 && element < elements_.size() ? &elements_[element] : nullptr;
}

const wchar_t* MarkupParser::GetElementName(uint32_t element) const {
  const Element* record = GetElement(element);
  return record ? TextAt(record->name) : L"";
}

uint32_t MarkupParser::GetFirstChild(uint32_t element) const {
  const Element* record = GetElement(element);
  return record ? record->firstChild : 0;
}

uint32_t MarkupParser::GetNextSibling(uint32_t element) const {
  const Element* record = GetElement(element);
  return record ? record->nextSibling : 0;
}

bool MarkupParser::ParseText(std::vector<wchar_t> text) {
  errorMessage_.clear();
  errorLocation_.clear();
  if (text.size() >= std::numeric_limits<uint32_t>::max()) {
    Release();
    return FailFile(L"File too large");
  }
  text_ = std::move(text);
  AddElement(0, 0);  // the document
  uint32_t cursor = 0;
  if (!ParseElements(cursor, 0, 0)) {
    Release();
    return false;
  }
  return true;
}

uint32_t MarkupParser::AddElement(uint32_t name, uint32_t parent) {
  // The table grows by half plus 500 records. It cannot outgrow 32-bit indexes: every element
  // takes at least three characters of a text that is shorter than 2^32.
  if (elements_.size() >= capacity_) {
    capacity_ += capacity_ / 2 + 500;
    elements_.reserve(capacity_);
  }
  elements_.push_back({name, 0, 0, parent, 0});
  return static_cast<uint32_t>(elements_.size() - 1);
}

void MarkupParser::SkipWhitespace(uint32_t& cursor) const {
  while (IsWhitespace(text_[cursor])) ++cursor;
}

void MarkupParser::SkipName(uint32_t& cursor) const {
  while (IsNameChar(text_[cursor])) ++cursor;
}

bool MarkupParser::ParseElements(uint32_t& cursor, uint32_t parent, uint32_t depth) {
  // At the top level and among the document element's children the text may simply end.
  const bool mayEnd = parent <= 1;
  uint32_t previous = 0;
  for (;;) {
    SkipWhitespace(cursor);
    if (text_[cursor] == 0) return mayEnd || Fail(L"Expected start tag", cursor);
    if (text_[cursor] != L'<') return Fail(L"Expected start tag", cursor);
    if (text_[cursor + 1] == L'/') return true;
    text_[cursor++] = 0;
    SkipWhitespace(cursor);

    if (text_[cursor] == L'!' || text_[cursor] == L'?') {
      // A comment ends at "->", a processing instruction at "?>".
      const wchar_t close = text_[cursor] == L'!' ? L'-' : L'?';
      while (text_[cursor] != 0 && !(text_[cursor] == close && text_[cursor + 1] == L'>')) ++cursor;
      if (text_[cursor] != 0) cursor += 2;
      continue;
    }

    if (depth >= kMaxNestingDepth) return Fail(L"Elements nested too deeply", cursor);
    const uint32_t element = AddElement(cursor, parent);
    if (previous != 0) {
      elements_[previous].nextSibling = element;
    } else if (parent != 0) {
      elements_[parent].firstChild = element;
    }

    const uint32_t nameStart = cursor;
    SkipName(cursor);
    const uint32_t nameEnd = cursor;
    if (text_[cursor] == 0) return Fail(L"Error parsing element name", cursor);
    if (!ParseAttributes(cursor)) return false;

    if (text_[cursor] == L'/' && text_[cursor + 1] == L'>') {
      elements_[element].data = cursor;
      text_[cursor] = 0;
      cursor += 2;
    } else {
      if (text_[cursor] != L'>') return Fail(L"Expected start-tag closing", cursor);
      elements_[element].data = ++cursor;
      ParseData(cursor, L'<');
      if (text_[cursor] != 0 && text_[cursor + 1] != L'/') {
        if (!ParseElements(cursor, element, depth + 1)) return false;
      }
      if (text_[cursor] == 0) {
        // An element that the text ends inside still gets its name terminated.
        if (!mayEnd) return Fail(L"Expected end-tag start", cursor);
        text_[nameEnd] = 0;
        return true;
      }
      if (text_[cursor] != L'<' || text_[cursor + 1] != L'/') {
        return Fail(L"Expected end-tag start", cursor);
      }
      text_[cursor] = 0;
      cursor += 2;
      const size_t nameLength = nameEnd - nameStart;
      if (std::wcsncmp(&text_[cursor], &text_[nameStart], nameLength) != 0) {
        return Fail(L"Unmatched closing tag", cursor);
      }
      cursor += static_cast<uint32_t>(nameLength);
      SkipWhitespace(cursor);
      if (text_[cursor] != L'>') return Fail(L"Unmatched closing tag", cursor);
      ++cursor;
    }
    text_[nameEnd] = 0;
    previous = element;
  }
}

bool MarkupParser::ParseAttributes(uint32_t& cursor) {
  if (text_[cursor] == L'>' || text_[cursor] == L'/') return true;
  text_[cursor++] = 0;
  SkipWhitespace(cursor);
  while (text_[cursor] != 0 && text_[cursor] != L'/' && text_[cursor] != L'>') {
    SkipName(cursor);
    const uint32_t nameEnd = cursor;
    SkipWhitespace(cursor);
    if (text_[cursor] != L'=') return Fail(L"Error while parsing attributes", cursor);
    text_[cursor++] = L' ';
    text_[nameEnd] = 0;
    SkipWhitespace(cursor);
    if (text_[cursor] != L'"') return Fail(L"Expected attribute value", cursor);
    ++cursor;
    const uint32_t valueEnd = ParseData(cursor, L'"');
    if (text_[cursor] == 0) return Fail(L"Error while parsing attribute string", cursor);
    text_[valueEnd] = 0;
    if (valueEnd != cursor) text_[cursor] = L' ';
    ++cursor;
    SkipWhitespace(cursor);
  }
  return true;
}

uint32_t MarkupParser::ParseData(uint32_t& cursor, wchar_t end) {
  uint32_t output = cursor;
  while (text_[cursor] != 0 && text_[cursor] != end) {
    const Entity* decoded = nullptr;
    if (text_[cursor] == L'&') {
      for (const Entity& entity : kEntities) {
        if (std::wcsncmp(&text_[cursor], entity.text, entity.length) == 0) decoded = &entity;
      }
    }
    if (decoded) {
      text_[output++] = decoded->value;
      cursor += static_cast<uint32_t>(decoded->length);
    } else {
      text_[output++] = text_[cursor++];
    }
  }
  // Keep the buffer one continuous text where decoding made it shorter.
  for (uint32_t blank = output; blank < cursor; ++blank) text_[blank] = L' ';
  return output;
}

bool MarkupParser::Fail(const wchar_t* message, uint32_t position) {
  errorMessage_ = message;
  errorLocation_.assign(&text_[position], ::wcsnlen(&text_[position], kErrorLocationLength));
  return false;
}

bool MarkupParser::FailFile(const wchar_t* message) {
  errorMessage_ = message;
  errorLocation_.clear();
  return false;
}

}  // namespace ui
