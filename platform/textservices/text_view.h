// The laid-out form of an edit field's text: a Pango layout of the shown characters (the text,
// or the password character repeated) in the field's font, wrapped or not, with its alignment
// and exact line spacing. It maps character positions to caret rectangles and points back to
// positions, moves between lines, and draws the text with its selection. Coordinates are
// pixels relative to the layout's top-left corner.
#pragma once

#include <pango/pangocairo.h>

#include <string>
#include <vector>

#include "platform/win_types.h"

namespace platform::textservices {

struct TextStyle {
  std::wstring faceName;
  double pixelSize = 16;
  bool bold = false;
  bool italic = false;
  bool underline = false;
  COLORREF color = 0;
  int alignment = 1;     // PFA_LEFT, PFA_RIGHT or PFA_CENTER
  int lineSpacing = -1;  // exact line height in pixels, -1: the font's own
  int wrapWidth = -1;    // -1: no wrapping
};

class TextView {
 public:
  TextView();
  ~TextView();
  TextView(const TextView&) = delete;
  TextView& operator=(const TextView&) = delete;

  void Update(const std::wstring& shown, const TextStyle& style);

  // The laid-out text's size; an empty text is one line high and 0 wide.
  SIZE Size() const;
  // The caret at a position: x, top and bottom of its line.
  RECT CaretRect(LONG position) const;
  // The position nearest to a point.
  LONG PositionAt(POINT point) const;
  // The position `lines` lines below (negative: above) at the same x, clamped to the text.
  LONG PositionOnOtherLine(LONG position, int lines) const;
  // The next position (direction 1) or the one before (-1) where a caret may stand: never
  // inside a character and the marks that combine with it. Clamped to the text.
  LONG NextCursorPosition(LONG position, int direction) const;
  LONG LineStart(LONG position) const;
  LONG LineEnd(LONG position) const;
  int LineHeight() const;
  // Draws at `origin` in user space; the characters [selectionStart, selectionEnd) on the
  // selection colours.
  void Draw(cairo_t* cr, POINT origin, LONG selectionStart, LONG selectionEnd,
            COLORREF selectionBack, COLORREF selectionText) const;

 private:
  int ByteIndex(LONG position) const;
  LONG PositionOfByte(int byteIndex) const;
  int LineIndex(LONG position) const;

  PangoContext* context_;
  PangoLayout* layout_;
  std::vector<int> byteOffsets_;  // byte offset of each character, and of the end
  TextStyle style_;
};

}  // namespace platform::textservices
