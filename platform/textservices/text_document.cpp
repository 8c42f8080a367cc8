/*
 * Edits a string and its selection, both counted in characters. Incoming text passes through
 * Normalize and is cut to the length limit, and deletions are replacements of a selection by
 * nothing, so ReplaceSelection does the work for typing, pasting and deleting alike. Both
 * selection ends stay within 0 and the length, which the unchecked indexing and substr calls rely
 * on. The methods that return bool tell the caller whether there is an edit to report.
 */
#include "platform/textservices/text_document.h"

#include <glib.h>

#include <algorithm>

namespace platform::textservices {

namespace {

// Letters and digits of every script, whatever the process's locale; a combining mark belongs
// to the word of the character it sits on.
bool IsWordCharacter(wchar_t character) {
  const auto code = static_cast<gunichar>(character);
  return g_unichar_isalnum(code) || g_unichar_ismark(code) || character == L'_';
}

}  // namespace

std::wstring TextDocument::SelectedText() const {
  return text_.substr(static_cast<size_t>(selectionStart()),
                      static_cast<size_t>(selectionEnd() - selectionStart()));
}

void TextDocument::SetMultiLine(bool multiLine) {
  if (multiLine == multiLine_) return;
  multiLine_ = multiLine;
  // Normalize reads multiLine_, so the flag has to be set first. The text may have become shorter,
  // hence the new clamping of both ends.
  text_ = Normalize(text_);
  Select(anchor_, active_);
}

void TextDocument::SetMaxLength(LONG maxLength) {
  maxLength_ = std::max<LONG>(0, maxLength);
  if (length() <= maxLength_) return;
  text_.resize(static_cast<size_t>(maxLength_));
  Select(anchor_, active_);
}

bool TextDocument::SetText(const std::wstring& text) {
  std::wstring normalized = Normalize(text);
  if (static_cast<LONG>(normalized.size()) > maxLength_) {
    normalized.resize(static_cast<size_t>(maxLength_));
  }
  // The caret moves even when the text is the same and the result is false, so the caller still
  // has to refresh its view.
  anchor_ = active_ = 0;
  if (normalized == text_) return false;
  text_ = std::move(normalized);
  return true;
}

void TextDocument::Select(LONG anchor, LONG active) {
  anchor_ = Clamp(anchor);
  active_ = Clamp(active);
}

void TextDocument::MoveCaret(LONG position, bool extend) {
  active_ = Clamp(position);
  if (!extend) anchor_ = active_;
}

bool TextDocument::ReplaceSelection(const std::wstring& text) {
  std::wstring insert = Normalize(text);
  const LONG start = selectionStart();
  const LONG removed = selectionEnd() - start;
  // The selected characters give their room back: with a limit of 10, a length of 8 and 3
  // selected, 10 - (8 - 3) = 5 characters fit.
  const LONG room = maxLength_ - (length() - removed);
  if (static_cast<LONG>(insert.size()) > room)
    insert.resize(static_cast<size_t>(std::max<LONG>(0, room)));
  if (insert.empty() && removed == 0) return false;
  text_.replace(static_cast<size_t>(start), static_cast<size_t>(removed), insert);
  anchor_ = active_ = start + static_cast<LONG>(insert.size());
  return true;
}

bool TextDocument::DeleteBackward() {
  if (!HasSelection()) {
    if (active_ == 0) return false;
    // Selects the one character before the caret, so that the replacement below removes it.
    anchor_ = active_ - 1;
  }
  return ReplaceSelection(std::wstring());
}

bool TextDocument::DeleteForward(LONG next) {
  if (!HasSelection()) {
    if (active_ == length()) return false;
    // The check above guarantees active_ + 1 <= length(), without which the clamp would have
    // crossed bounds.
    anchor_ = std::clamp<LONG>(next, active_ + 1, length());
  }
  return ReplaceSelection(std::wstring());
}

LONG TextDocument::WordStart(LONG position) const {
  // Steps back over separators first and then over the word: in "ab  cd", position 4 leads to 0.
  LONG at = Clamp(position);
  while (at > 0 && !IsWordCharacter(text_[static_cast<size_t>(at - 1)])) --at;
  while (at > 0 && IsWordCharacter(text_[static_cast<size_t>(at - 1)])) --at;
  return at;
}

LONG TextDocument::WordEnd(LONG position) const {
  // The mirror image of WordStart: in "ab  cd", position 2 leads to 6.
  LONG at = Clamp(position);
  while (at < length() && !IsWordCharacter(text_[static_cast<size_t>(at)])) ++at;
  while (at < length() && IsWordCharacter(text_[static_cast<size_t>(at)])) ++at;
  return at;
}

void TextDocument::SelectWordAt(LONG position) {
  LONG start = Clamp(position);
  LONG end = start;
  while (start > 0 && IsWordCharacter(text_[static_cast<size_t>(start - 1)])) --start;
  while (end < length() && IsWordCharacter(text_[static_cast<size_t>(end)])) ++end;
  // At the end of the text there is no character to take, and the selection stays empty.
  if (start == end && end < length()) ++end;
  Select(start, end);
}

std::wstring TextDocument::Normalize(const std::wstring& text) const {
  std::wstring out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    wchar_t character = text[i];
    if (character == L'\r' || character == L'\n') {
      if (!multiLine_) break;
      // Skips the second half of a pair, so "a\r\nb\nc" becomes "a\rb\rc" with one character for
      // each break.
      if (character == L'\r' && i + 1 < text.size() && text[i + 1] == L'\n') ++i;
      character = L'\r';
    }
    out.push_back(character);
  }
  return out;
}

LONG TextDocument::Clamp(LONG position) const { return std::clamp<LONG>(position, 0, length()); }

}  // namespace platform::textservices
