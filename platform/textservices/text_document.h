// The plain text of an edit field with its selection: an anchor where the selection began and
// an active end where the caret is. Line breaks are kept as one '\r'; a single-line document
// keeps only what comes before the first break. Edits respect a length limit.
#pragma once

#include <string>

#include "platform/win_types.h"

namespace platform::textservices {

class TextDocument {
 public:
  const std::wstring& text() const { return text_; }
  LONG length() const { return static_cast<LONG>(text_.size()); }
  LONG active() const { return active_; }
  LONG selectionStart() const { return anchor_ < active_ ? anchor_ : active_; }
  LONG selectionEnd() const { return anchor_ < active_ ? active_ : anchor_; }
  bool HasSelection() const { return anchor_ != active_; }
  std::wstring SelectedText() const;

  // Both keep the selection where the text still reaches. Leaving multi-line mode cuts the
  // text at its first line break.
  void SetMultiLine(bool multiLine);
  // A text longer than the limit is cut; the limit applies to later edits too.
  void SetMaxLength(LONG maxLength);

  // Replaces everything and puts the caret at the start; true when the text changed.
  bool SetText(const std::wstring& text);
  // Both ends are clamped to the text.
  void Select(LONG anchor, LONG active);
  // Moves the active end; with extend the anchor stays, else the selection collapses there.
  void MoveCaret(LONG position, bool extend);
  // Puts as much of the text as the limit leaves room for in place of the selection; the caret
  // follows the inserted text. True when the text changed.
  bool ReplaceSelection(const std::wstring& text);
  // The selection, or else the character before the caret, is removed.
  bool DeleteBackward();
  // The selection, or else what lies from the caret to next (at least one character).
  bool DeleteForward(LONG next);

  // The start of the word at or before the position, and the end of the word at or after it.
  LONG WordStart(LONG position) const;
  LONG WordEnd(LONG position) const;
  // Selects the word around the position, or the one character there when it is no word.
  void SelectWordAt(LONG position);

 private:
  // '\r\n' and '\n' become '\r'; a single-line document cuts at the first break.
  std::wstring Normalize(const std::wstring& text) const;
  LONG Clamp(LONG position) const;

  std::wstring text_;
  LONG anchor_ = 0;
  LONG active_ = 0;
  LONG maxLength_ = 32767;
  bool multiLine_ = false;
};

}  // namespace platform::textservices
