// A small XML parser for skin files. The whole document is read into one wide buffer and parsed in
// place: names, attribute values and texts are terminated inside the buffer and entities are
// decoded there, and a flat table of element records links the elements as a tree. It knows
// elements, double-quoted attributes, text with the five named entities, comments and processing
// instructions (skipped), and nothing else of XML. UI thread only.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace ui {

class MarkupParser {
 public:
  // Element record. Positions index the text buffer; element references index the table, and 0
  // means none (element 0 stands for the document, element 1 is the document element).
  struct Element {
    uint32_t name;
    uint32_t firstChild;
    uint32_t nextSibling;
    uint32_t parent;
    // Where the content begins (after ">"), or the "/" of an empty element.
    uint32_t data;
  };

  // Files larger than this are refused.
  static constexpr uint64_t kMaxFileSize = 4 * 1024 * 1024;
  // Documents whose elements nest deeper than this are refused: each level takes a frame of the
  // recursive descent, and a skin from outside must not exhaust the stack.
  static constexpr uint32_t kMaxNestingDepth = 256;

  MarkupParser() = default;
  MarkupParser(const MarkupParser&) = delete;
  MarkupParser& operator=(const MarkupParser&) = delete;

  [[nodiscard]] bool LoadFromString(const std::wstring& text);
  // Reads a UTF-8 file (a leading byte-order mark is skipped). A relative path is taken below
  // resourcePath, the skin's resource folder.
  [[nodiscard]] bool LoadFromFile(const std::wstring& path, const std::wstring& resourcePath);
  // Parses a UTF-8 block read elsewhere (an archive entry), up to its first NUL byte. A
  // byte-order mark is kept, as it is part of the text.
  [[nodiscard]] bool LoadFromMemory(const char* data, size_t size);
  void Release();

  bool IsLoaded() const { return elements_.size() > 1; }
  uint32_t GetElementCount() const { return static_cast<uint32_t>(elements_.size()); }
  // The element's name; an empty text for an index that is not an element.
  const wchar_t* GetElementName(uint32_t element) const;
  uint32_t GetFirstChild(uint32_t element) const;
  uint32_t GetNextSibling(uint32_t element) const;
  bool HasChildren(uint32_t element) const { return GetFirstChild(element) != 0; }
  // The record of an element, or null for an index that is not an element.
  const Element* GetElement(uint32_t element) const;
  // The NUL-terminated text at a position of the buffer.
  const wchar_t* TextAt(uint32_t position) const { return &text_[position]; }

  const std::wstring& GetLastErrorMessage() const { return errorMessage_; }
  const std::wstring& GetLastErrorLocation() const { return errorLocation_; }

 private:
  bool ParseUtf8(const std::string& bytes);
  bool ParseText(std::vector<wchar_t> text);
  // depth: how many elements enclose the ones parsed here.
  bool ParseElements(uint32_t& cursor, uint32_t parent, uint32_t depth);
  bool ParseAttributes(uint32_t& cursor);
  // Decodes in place from cursor up to the end character or the end of the text and returns the
  // position just past the decoded text; the cursor stops on the end character.
  uint32_t ParseData(uint32_t& cursor, wchar_t end);
  uint32_t AddElement(uint32_t name, uint32_t parent);
  void SkipWhitespace(uint32_t& cursor) const;
  void SkipName(uint32_t& cursor) const;
  bool Fail(const wchar_t* message, uint32_t position);
  bool FailFile(const wchar_t* message);

  std::vector<wchar_t> text_;      // the document, NUL-terminated, parsed in place
  std::vector<Element> elements_;  // element 0 is the document
  size_t capacity_ = 0;            // elements the table may hold before it grows
  std::wstring errorMessage_;
  std::wstring errorLocation_;
};

}  // namespace ui
