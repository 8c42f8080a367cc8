#include "ui/window/markup_node.h"

#include <cwchar>

#include "ui/window/markup_parser.h"

namespace ui {

namespace {

bool IsWhitespace(wchar_t c) { return c >= 1 && c <= 32; }

}  // namespace

MarkupNode::MarkupNode(const MarkupParser* parser, uint32_t element)
    : parser_(parser), element_(element) {}

bool MarkupNode::IsValid() const {
  return parser_ != nullptr && element_ != 0 && parser_->GetElement(element_) != nullptr;
}

const wchar_t* MarkupNode::GetName() const {
  return IsValid() ? parser_->GetElementName(element_) : L"";
}

MarkupNode MarkupNode::GetChild() const {
  return IsValid() ? MarkupNode(parser_, parser_->GetFirstChild(element_)) : MarkupNode();
}

MarkupNode MarkupNode::GetSibling() const {
  return IsValid() ? MarkupNode(parser_, parser_->GetNextSibling(element_)) : MarkupNode();
}

bool MarkupNode::HasChildren() const { return IsValid() && parser_->HasChildren(element_); }

int MarkupNode::GetAttributeCount() {
  if (attributeCount_ == 0) SplitAttributes();
  return attributeCount_;
}

const wchar_t* MarkupNode::GetAttributeName(int index) {
  if (index < 0 || index >= GetAttributeCount()) return L"";
  return parser_->TextAt(attributes_[index].name);
}

const wchar_t* MarkupNode::GetAttributeValue(int index) {
  if (index < 0 || index >= GetAttributeCount()) return L"";
  return parser_->TextAt(attributes_[index].value);
}

// The parser left the element's name, then each attribute name and value, as NUL-terminated
// pieces between the name and the data position; walk them in order.
void MarkupNode::SplitAttributes() {
  attributeCount_ = 0;
  if (!IsValid()) return;
  const MarkupParser::Element* element = parser_->GetElement(element_);
  const uint32_t end = element->data;
  auto skipPiece = [this](uint32_t position) {
    return position + static_cast<uint32_t>(std::wcslen(parser_->TextAt(position))) + 1;
  };
  auto skipWhitespace = [this, end](uint32_t position) {
    while (position < end && IsWhitespace(*parser_->TextAt(position))) ++position;
    return position;
  };
  uint32_t position = element->name;
  while (attributeCount_ < kMaxAttributes) {
    position = skipWhitespace(skipPiece(position));
    if (position >= end || *parser_->TextAt(position) == L'>') return;
    const uint32_t name = position;
    position = skipWhitespace(skipPiece(position));
    if (position >= end || *parser_->TextAt(position) != L'"') return;
    attributes_[attributeCount_++] = {name, position + 1};
    position += 1;
  }
}

}  // namespace ui
