// Value types of the GDI+ subset: colours, points, sizes, rectangles, the colour matrix,
// palettes, property items, pixel formats and frame dimensions.
#pragma once

#include <cstdint>

#include "platform/com/com_types.h"
#include "platform/gdiplus/gdiplus_enums.h"
#include "platform/win_types.h"

namespace Gdiplus {

using REAL = float;
using ARGB = DWORD;
using PixelFormat = INT;
using PROPID = ULONG;
using GraphicsState = UINT;

// A colour packed as 0xAARRGGBB with straight, not premultiplied, channels; the default is opaque
// black.
class Color {
 public:
  Color() = default;
  // The top byte is alpha, so 0x00FF0000 is fully transparent and not plain red.
  Color(ARGB argb) : argb_(argb) {}  // NOLINT: implicit, as GDI+ code relies on it
  Color(BYTE r, BYTE g, BYTE b) : argb_(MakeARGB(255, r, g, b)) {}
  Color(BYTE a, BYTE r, BYTE g, BYTE b) : argb_(MakeARGB(a, r, g, b)) {}

  static ARGB MakeARGB(BYTE a, BYTE r, BYTE g, BYTE b) {
    // The casts come before the shifts because a BYTE promotes to a signed int, which 255 << 24
    // would overflow.
    return (static_cast<ARGB>(a) << 24) | (static_cast<ARGB>(r) << 16) |
           (static_cast<ARGB>(g) << 8) | b;
  }
  ARGB GetValue() const { return argb_; }
  void SetValue(ARGB argb) { argb_ = argb; }
  BYTE GetA() const { return static_cast<BYTE>(argb_ >> 24); }
  BYTE GetR() const { return static_cast<BYTE>(argb_ >> 16); }
  BYTE GetG() const { return static_cast<BYTE>(argb_ >> 8); }
  BYTE GetB() const { return static_cast<BYTE>(argb_); }
  BYTE GetAlpha() const { return GetA(); }
  BYTE GetRed() const { return GetR(); }
  BYTE GetGreen() const { return GetG(); }
  BYTE GetBlue() const { return GetB(); }

 private:
  ARGB argb_ = 0xFF000000;
};

struct Point {
  Point() = default;
  Point(INT x, INT y) : X(x), Y(y) {}
  INT X = 0;
  INT Y = 0;
};

struct PointF {
  PointF() = default;
  PointF(REAL x, REAL y) : X(x), Y(y) {}
  REAL X = 0;
  REAL Y = 0;
};

struct SizeF {
  SizeF() = default;
  SizeF(REAL width, REAL height) : Width(width), Height(height) {}
  REAL Width = 0;
  REAL Height = 0;
};

// Right and bottom are exclusive: X 2 with Width 3 covers columns 2 to 4 and GetRight gives 5.
// Negative sizes are kept as given.
struct Rect {
  Rect() = default;
  Rect(INT x, INT y, INT width, INT height) : X(x), Y(y), Width(width), Height(height) {}
  INT GetLeft() const { return X; }
  INT GetTop() const { return Y; }
  INT GetRight() const { return X + Width; }
  INT GetBottom() const { return Y + Height; }
  INT X = 0;
  INT Y = 0;
  INT Width = 0;
  INT Height = 0;
};

struct RectF {
  RectF() = default;
  RectF(REAL x, REAL y, REAL width, REAL height) : X(x), Y(y), Width(width), Height(height) {}
  REAL GetLeft() const { return X; }
  REAL GetTop() const { return Y; }
  REAL GetRight() const { return X + Width; }
  REAL GetBottom() const { return Y + Height; }
  REAL X = 0;
  REAL Y = 0;
  REAL Width = 0;
  REAL Height = 0;
};

// Row vectors (r, g, b, a, 1) are multiplied by this matrix; the values are 0..1.
struct ColorMatrix {
  // Indexed [input][output]: new red is r*m[0][0] + g*m[1][0] + b*m[2][0] + a*m[3][0] + m[4][0],
  // so row 4 holds the constant offsets.
  REAL m[5][5];
};

// Variable in size: storage for 256 colours needs sizeof(ColorPalette) plus 255 more ARGB values.
// Copying the struct by value takes only the first entry.
struct ColorPalette {
  UINT Flags;  // PaletteFlags
  UINT Count;
  ARGB Entries[1];  // Count entries follow
};

// The type tells how to read value, and length counts bytes, not elements: 40 bytes of
// PropertyTagTypeLong are 10 numbers.
struct PropertyItem {
  PROPID id;
  ULONG length;  // bytes of value
  WORD type;
  void* value;
};

// Frame delays are in hundredths of a second, and a loop count of 0 means endless.
#define PropertyTagFrameDelay 0x5100
#define PropertyTagLoopCount 0x5101
#define PropertyTagTypeShort 3
#define PropertyTagTypeLong 4

#define PixelFormatIndexed 0x00010000
#define PixelFormatGDI 0x00020000
#define PixelFormatAlpha 0x00040000
#define PixelFormatPAlpha 0x00080000
#define PixelFormatExtended 0x00100000
#define PixelFormatCanonical 0x00200000
// Each format packs an index in the low byte, bits per pixel in the next byte and flags above:
// 24bppRGB is 0x21808, and (format >> 8) & 0xFF gives 24.
#define PixelFormat1bppIndexed (1 | (1 << 8) | PixelFormatIndexed | PixelFormatGDI)
#define PixelFormat4bppIndexed (2 | (4 << 8) | PixelFormatIndexed | PixelFormatGDI)
#define PixelFormat8bppIndexed (3 | (8 << 8) | PixelFormatIndexed | PixelFormatGDI)
#define PixelFormat24bppRGB (8 | (24 << 8) | PixelFormatGDI)
#define PixelFormat32bppRGB (9 | (32 << 8) | PixelFormatGDI)
#define PixelFormat32bppARGB \
  (10 | (32 << 8) | PixelFormatAlpha | PixelFormatGDI | PixelFormatCanonical)
// PAlpha marks colour channels already multiplied by alpha.
#define PixelFormat32bppPARGB \
  (11 | (32 << 8) | PixelFormatAlpha | PixelFormatPAlpha | PixelFormatGDI)

// Frame dimensions of multi-frame images: frames in time (animations) or pages.
extern const GUID FrameDimensionTime;
extern const GUID FrameDimensionPage;

}  // namespace Gdiplus
