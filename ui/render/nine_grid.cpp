/*
 * Works out which source rectangle goes to which destination rectangle for a nine-grid image,
 * without drawing. Layout insets the destination by the scaled corners and the source by the
 * unscaled ones, sends a tiled middle through AddMiddle, and then tests a fixed table of eight
 * borders. Nothing is kept between calls, and the border pieces come back in table order.
 */
#include "ui/render/nine_grid.h"

#include <algorithm>

namespace ui {

namespace {

int Width(const RECT& r) { return r.right - r.left; }
int Height(const RECT& r) { return r.bottom - r.top; }

// Tiles along one axis: [start, end) of the destination in steps of tile, the last one cut.
struct Span {
  int destStart, destEnd;  // destination
  int sourceLength;        // how much of the source tile it shows
};

// tile must be above zero, or the loop would not advance. From 0 to 25 with tile 10 gives [0, 10),
// [10, 20) and [20, 25), the last showing 5 source pixels. An empty range gives no spans.
std::vector<Span> Tiles(int start, int end, int tile) {
  std::vector<Span> spans;
  for (int at = start; at < end; at += tile) {
    const int stop = std::min(at + tile, end);
    spans.push_back({at, stop, stop - at});
  }
  return spans;
}

void AddMiddle(std::vector<NineGridPiece>& pieces, const RECT& md, const RECT& ms, bool xTiled,
               bool yTiled) {
  // Guards Tiles against a step of zero or less; such an axis falls back to one stretched span.
  const bool tileX = xTiled && Width(ms) > 0;
  const bool tileY = yTiled && Height(ms) > 0;
  const std::vector<Span> columns = tileX ? Tiles(md.left, md.right, Width(ms))
                                          : std::vector<Span>{{md.left, md.right, Width(ms)}};
  const std::vector<Span> rows = tileY ? Tiles(md.top, md.bottom, Height(ms))
                                       : std::vector<Span>{{md.top, md.bottom, Height(ms)}};
  for (const Span& row : rows) {
    for (const Span& column : columns) {
      pieces.push_back(
          {{column.destStart, row.destStart, column.destEnd, row.destEnd},
           {ms.left, ms.top, ms.left + column.sourceLength, ms.top + row.sourceLength}});
    }
  }
}

}  // namespace

// Edges are half-open: [0, 10) and [10, 20) only touch and do not intersect, and an empty
// rectangle intersects nothing.
bool NineGrid::Intersects(const RECT& a, const RECT& b) {
  return std::max(a.left, b.left) < std::min(a.right, b.right) &&
         std::max(a.top, b.top) < std::min(a.bottom, b.bottom);
}

std::vector<NineGridPiece> NineGrid::Layout(const RECT& paint, const RECT& d, const RECT& s,
                                            const RECT& c, const RECT& k, bool xTiled,
                                            bool yTiled) {
  std::vector<NineGridPiece> pieces;
  // With a destination from 0 to 100 and scaled corners of 10, the middle spans 10 to 90; a source
  // from 0 to 30 with corners of 5 leaves 5 to 25, so 20 source pixels fill 80.
  const RECT md{d.left + k.left, d.top + k.top, d.right - k.right, d.bottom - k.bottom};
  const RECT ms{s.left + c.left, s.top + c.top, s.right - c.right, s.bottom - c.bottom};
  if (Intersects(md, paint)) {
    if (xTiled || yTiled) {
      AddMiddle(pieces, md, ms, xTiled, yTiled);
    } else {
      pieces.push_back({md, ms});
    }
  }
  const struct {
    // Judged by the source corners alone: a side of zero width has no source pixels to draw.
    bool wanted;
    RECT dest;
    RECT source;
  } borders[] = {
      {c.left > 0 && c.top > 0,
       {d.left, d.top, d.left + k.left, d.top + k.top},
       {s.left, s.top, s.left + c.left, s.top + c.top}},
      {c.top > 0,
       {d.left + k.left, d.top, d.right - k.right, d.top + k.top},
       {s.left + c.left, s.top, s.right - c.right, s.top + c.top}},
      {c.right > 0 && c.top > 0,
       {d.right - k.right, d.top, d.right, d.top + k.top},
       {s.right - c.right, s.top, s.right, s.top + c.top}},
      {c.left > 0,
       {d.left, d.top + k.top, d.left + k.left, d.bottom - k.bottom},
       {s.left, s.top + c.top, s.left + c.left, s.bottom - c.bottom}},
      {c.right > 0,
       {d.right - k.right, d.top + k.top, d.right, d.bottom - k.bottom},
       {s.right - c.right, s.top + c.top, s.right, s.bottom - c.bottom}},
      {c.left > 0 && c.bottom > 0,
       {d.left, d.bottom - k.bottom, d.left + k.left, d.bottom},
       {s.left, s.bottom - c.bottom, s.left + c.left, s.bottom}},
      {c.bottom > 0,
       {d.left + k.left, d.bottom - k.bottom, d.right - k.right, d.bottom},
       {s.left + c.left, s.bottom - c.bottom, s.right - c.right, s.bottom}},
      {c.right > 0 && c.bottom > 0,
       {d.right - k.right, d.bottom - k.bottom, d.right, d.bottom},
       {s.right - c.right, s.bottom - c.bottom, s.right, s.bottom}},
  };
  for (const auto& border : borders) {
    if (border.wanted && Intersects(border.dest, paint))
      pieces.push_back({border.dest, border.source});
  }
  return pieces;
}

}  // namespace ui
