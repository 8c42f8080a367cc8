// A handle to one element of a parsed skin document. Attributes are split out of the parser's
// buffer only when first asked for.
#pragma once

#include <cstdint>

namespace ui {

class MarkupParser;

class MarkupNode {
 public:
  static constexpr int kMaxAttributes = 64;

  MarkupNode() = default;
  // The parser is borrowed and must outlive the node.
  MarkupNode(const MarkupParser* parser, uint32_t element);

  bool IsValid() const;
  const wchar_t* GetName() const;
  MarkupNode GetChild() const;
  MarkupNode GetSibling() const;
  bool HasChildren() const;

  // At most the first 64 attributes of the element; an index outside them gives an empty text.
  int GetAttributeCount();
  const wchar_t* GetAttributeName(int index);
  const wchar_t* GetAttributeValue(int index);

 private:
  struct Attribute {
    uint32_t name;
    uint32_t value;
  };
  void SplitAttributes();

  const MarkupParser* parser_ = nullptr;
  uint32_t element_ = 0;
  int attributeCount_ = 0;
  Attribute attributes_[kMaxAttributes] = {};
};

}  // namespace ui
