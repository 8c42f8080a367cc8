// GDI+ drawing over cairo and Pango, read back from the pixels: fills under a DC's origin and
// clip, gradients, pens and paths, image drawing with colour-matrix alpha, and text (CJK and
// Thai ink and extents, alignment, ellipsis, alpha).
#include "platform/gdiplus/gdiplus.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/gdi/gdi.h"
#include "platform/gdi/surface_dc.h"
#include "tests/platform/ink.h"

using namespace Gdiplus;

namespace {

using drawing_test::Ink;

// Measures the painted pixels of a surface from column fromX on. As the checks below use it, left
// is the first inked column and right is one past the last.
Ink InkOf(const platform::Surface& surface, int fromX = 0) {
  return drawing_test::InkIn(
      surface.width(), surface.height(), [&](int x, int y) { return surface.PixelAt(x, y); },
      fromX);
}

// A surface with a DC, released at the end of the test.
struct Canvas {
  // The surface is declared before the DC, so it exists when the DC is made for it. The destructor
  // releases the DC before the surface goes away.
  Canvas(int width, int height) : surface(width, height), dc(platform::CreateSurfaceDC(&surface)) {}
  ~Canvas() { platform::ReleaseSurfaceDC(dc); }
  platform::Surface surface;
  HDC dc;
};

}  // namespace

TEST(GdiplusFillTest, FillsHonourTheDcOriginAndClip) {
  Canvas canvas(20, 20);
  SetWindowOrgEx(canvas.dc, 10, 0, nullptr);
  IntersectClipRect(canvas.dc, 10, 0, 15, 20);  // device columns 0..4
  Graphics graphics(canvas.dc);
  SolidBrush brush(Color(255, 0, 0, 255));
  // Logical columns 0 to 40 are device -10 to 30, and the clip leaves 0 to 4 of them. The height
  // is not clipped and ends at row 10.
  ASSERT_EQ(graphics.FillRectangle(&brush, 0, 0, 40, 10), Ok);
  EXPECT_EQ(canvas.surface.PixelAt(0, 0), 0xFF0000FFu);
  EXPECT_EQ(canvas.surface.PixelAt(4, 9), 0xFF0000FFu);
  EXPECT_EQ(canvas.surface.PixelAt(5, 0), 0u);
  EXPECT_EQ(canvas.surface.PixelAt(0, 10), 0u);

  SolidBrush translucent(Color(128, 255, 0, 0));
  graphics.ResetClip();
  graphics.FillRectangle(&translucent, 10, 12, 3, 3);
  // Alpha 128 is 0x80, and red is stored as 255 * 128 / 255 = 0x80 too.
  EXPECT_EQ(canvas.surface.PixelAt(0, 12), 0x80800000u);  // premultiplied
  EXPECT_EQ(graphics.FillRectangle(static_cast<Brush*>(nullptr), 0, 0, 1, 1), InvalidParameter);
  // Reading the status also resets it, so the second read gives Ok.
  EXPECT_EQ(graphics.GetLastStatus(), InvalidParameter);
  EXPECT_EQ(graphics.GetLastStatus(), Ok);
}

TEST(GdiplusFillTest, TextImagesAndPathsHonourTheDcOriginAndClip) {
  Canvas canvas(100, 40);
  SetWindowOrgEx(canvas.dc, 20, 0, nullptr);
  IntersectClipRect(canvas.dc, 20, 0, 60, 40);  // device columns 0..39
  Graphics graphics(canvas.dc);
  Font font(L"Arial", 20, FontStyleBold, UnitPixel);
  SolidBrush black(Color(255, 0, 0, 0));
  // The length of -1 means up to the terminator. Ten bold letters are far wider than 40 pixels, so
  // the text must be cut exactly at the clip edge.
  graphics.DrawString(L"WWWWWWWWWW", -1, &font, PointF(20, 5), &black);
  Ink ink = InkOf(canvas.surface);
  EXPECT_LE(ink.left, 2);  // starts at device 0
  EXPECT_EQ(ink.right, 40);
  EXPECT_GT(ink.count, 100);

  Bitmap blue(10, 10);
  // The temporary Graphics ends with this statement, so the bitmap is painted before it is drawn
  // elsewhere.
  Graphics(&blue).Clear(Color(255, 0, 0, 255));
  Canvas images(100, 40);
  SetWindowOrgEx(images.dc, 20, 0, nullptr);
  IntersectClipRect(images.dc, 20, 0, 30, 40);
  // Logical 25 is device 5 and the clip ends at device 10, so only the left half of the 10-pixel
  // image shows.
  Graphics(images.dc).DrawImage(&blue, Rect(25, 0, 10, 10), 0, 0, 10, 10, UnitPixel, nullptr);
  ink = InkOf(images.surface);
  EXPECT_EQ(ink.left, 5);
  EXPECT_EQ(ink.right, 10);
  EXPECT_EQ(images.surface.PixelAt(7, 5), 0xFF0000FFu);

  Canvas paths(100, 40);
  SetWindowOrgEx(paths.dc, 20, 0, nullptr);
  GraphicsPath square;
  // Lands on device columns 10 to 19. Without the origin it would cover 30 to 39, which is why
  // pixel (35, 15) has to stay empty.
  square.AddRectangle(Rect(30, 10, 10, 10));
  Graphics(paths.dc).FillPath(&black, &square);
  EXPECT_EQ(paths.surface.PixelAt(15, 15), 0xFF000000u);
  EXPECT_EQ(paths.surface.PixelAt(35, 15), 0u);
}

TEST(GdiplusFillTest, LinearGradientRunsAndTiles) {
  Bitmap bitmap(8, 2);
  Graphics graphics(&bitmap);
  LinearGradientBrush brush(RectF(0, 0, 4, 1), Color(255, 0, 0, 0), Color(255, 255, 255, 255),
                            LinearGradientModeHorizontal);
  graphics.FillRectangle(&brush, 0, 0, 8, 2);
  Color first, last, repeated;
  bitmap.GetPixel(0, 0, &first);
  bitmap.GetPixel(3, 0, &last);
  bitmap.GetPixel(4, 1, &repeated);
  // Measured at pixel centres, the first pixel is an eighth into the run, about 32, and the last
  // seven eighths, about 223.
  EXPECT_LT(first.GetR(), 64);
  EXPECT_GT(last.GetR(), 190);
  // Column 4 starts the next tile with the dark end again; a mirrored tile would be bright here.
  EXPECT_EQ(repeated.GetR(), first.GetR());  // tiled after one run
  for (int x = 1; x < 4; ++x) {
    Color a, b;
    bitmap.GetPixel(x - 1, 0, &a);
    bitmap.GetPixel(x, 0, &b);
    EXPECT_LT(a.GetR(), b.GetR());
  }
}

TEST(GdiplusPathTest, GeometryQueriesAndTransforms) {
  GraphicsPath path;
  path.AddRectangle(Rect(10, 10, 20, 10));
  EXPECT_TRUE(path.IsVisible(15, 15));
  EXPECT_FALSE(path.IsVisible(5, 15));
  Pen pen(Color(255, 0, 0, 0), 4);
  // The pen is 4 wide and reaches 2 to either side of the edge at x = 10, so 11 is on the outline.
  // (20, 15) is 5 away from the nearest edge.
  EXPECT_TRUE(path.IsOutlineVisible(11, 15, &pen));
  EXPECT_FALSE(path.IsOutlineVisible(20, 15, &pen));
  RectF bounds;
  path.GetBounds(&bounds);
  EXPECT_FLOAT_EQ(bounds.X, 10);
  EXPECT_FLOAT_EQ(bounds.Width, 20);
  path.GetBounds(&bounds, nullptr, &pen);
  EXPECT_FLOAT_EQ(bounds.X, 8);  // widened by half the pen

  Matrix matrix;
  matrix.RotateAt(90, PointF(10, 10));
  PointF point(20, 10);
  // The point lies 10 to the right of the centre. With y pointing down, a positive quarter turn is
  // clockwise and takes it 10 below, to (10, 20).
  matrix.TransformPoints(&point);
  EXPECT_NEAR(point.X, 10, 1e-4);
  EXPECT_NEAR(point.Y, 20, 1e-4);

  Matrix shift;
  shift.Translate(100, 0);
  path.Transform(&shift);
  // The rectangle now spans 110 to 130, so the path itself was changed.
  EXPECT_TRUE(path.IsVisible(115, 15));

  // Alternate and winding fill modes differ inside overlapping figures.
  GraphicsPath twice;
  twice.AddRectangle(Rect(0, 0, 10, 10));
  twice.AddRectangle(Rect(0, 0, 10, 10));
  // A point inside both rectangles is crossed twice. Alternate mode, the default, treats an even
  // count as outside; winding mode adds up the directions, gets a sum other than zero and treats
  // it as inside.
  EXPECT_FALSE(twice.IsVisible(5, 5));
  twice.SetFillMode(FillModeWinding);
  EXPECT_TRUE(twice.IsVisible(5, 5));
}

TEST(GdiplusPathTest, ArcsAndPiesFollowTheEllipse) {
  GraphicsPath pie;
  pie.AddPie(0, 0, 40, 40, 0, 90);  // the lower right quarter on a y-down screen
  // The centre is (20, 20) and the radius 20. This point is about 11 away in the lower right
  // quarter; the next two are just as far out but in other quarters.
  EXPECT_TRUE(pie.IsVisible(28, 28));
  EXPECT_FALSE(pie.IsVisible(12, 28));
  EXPECT_FALSE(pie.IsVisible(28, 12));
  RectF bounds;
  pie.GetBounds(&bounds);
  // A pie includes its centre, so the bounds start at 20 rather than at the left of the full
  // ellipse.
  EXPECT_NEAR(bounds.X, 20, 0.01);
  EXPECT_NEAR(bounds.GetRight(), 40, 0.01);
  EXPECT_NEAR(bounds.GetBottom(), 40, 0.01);
}

TEST(GdiplusPathTest, StrokedAndFilledPathsLandOnThePixels) {
  Bitmap bitmap(20, 20);
  Graphics graphics(&bitmap);
  Pen pen(Color(255, 0, 255, 0), 1);
  graphics.DrawRectangle(&pen, 2, 2, 10, 10);
  Color on, inside;
  bitmap.GetPixel(2, 5, &on);
  bitmap.GetPixel(5, 5, &inside);
  EXPECT_EQ(on.GetValue(), 0xFF00FF00u);
  // Stroking must leave the inside of the rectangle untouched.
  EXPECT_EQ(inside.GetA(), 0);

  GraphicsPath ellipse;
  ellipse.AddEllipse(0, 0, 20, 20);
  SolidBrush brush(Color(255, 255, 0, 0));
  graphics.SetSmoothingMode(SmoothingModeAntiAlias);
  graphics.FillPath(&brush, &ellipse);
  Color centre, corner;
  bitmap.GetPixel(10, 10, &centre);
  bitmap.GetPixel(0, 0, &corner);
  EXPECT_EQ(centre.GetValue(), 0xFFFF0000u);
  // The corner is about 14 from the centre and the radius is 10, so even a smoothed edge does not
  // reach it.
  EXPECT_EQ(corner.GetA(), 0);
}

// A ring of radius 16 around (20.5, 20.5): its pixel at 45 degrees in each quarter.
TEST(GdiplusPathTest, ArcsStrokeOnlyTheirSweepInItsDirection) {
  const struct {
    REAL sweep;
    bool topRight, bottomRight, bottomLeft, topLeft;
  } cases[] = {
      {90, true, false, false, false},   // from twelve o'clock clockwise
      {-90, false, false, false, true},  // counter-clockwise
      {180, true, true, false, false},
      {360, true, true, true, true},
  };
  for (const auto& c : cases) {
    Bitmap bitmap(41, 41);
    Graphics graphics(&bitmap);
    graphics.SetSmoothingMode(SmoothingModeAntiAlias);
    Pen pen(Color(255, 255, 0, 0), 3);
    // Angles grow clockwise from three o'clock, so 270 is twelve o'clock.
    ASSERT_EQ(graphics.DrawArc(&pen, 4, 4, 32, 32, 270, c.sweep), Ok);
    const auto inked = [&bitmap](int x, int y) {
      Color color;
      bitmap.GetPixel(x, y, &color);
      // More than half covered counts as inked, so faint smoothed edges do not.
      return color.GetA() > 128;
    };
    // At 45 degrees the ring is 16 * 0.707, about 11.3, from the centre along each axis: 20.5 +
    // 11.3 gives column 31 and 20.5 - 11.3 gives row 9.
    EXPECT_EQ(inked(31, 9), c.topRight) << c.sweep;
    EXPECT_EQ(inked(31, 31), c.bottomRight) << c.sweep;
    EXPECT_EQ(inked(9, 31), c.bottomLeft) << c.sweep;
    EXPECT_EQ(inked(9, 9), c.topLeft) << c.sweep;
  }
  Bitmap bitmap(10, 10);
  Pen pen(Color(255, 0, 0, 0));
  // An ellipse of zero width is refused.
  EXPECT_EQ(Graphics(&bitmap).DrawArc(&pen, 0, 0, 0, 10, 0, 90), InvalidParameter);
}

// A vertical red-to-blue gradient over 40 pixels stroked as a ring; the blend keeps the top and
// bottom fifths pure.
TEST(GdiplusFillTest, PensStrokeWithABrushAndItsBlend) {
  // Factor 0 is the first colour and 1 the second. Up to position 0.2 the factor stays 0, and from
  // 0.8 on it stays 1.
  const REAL factors[] = {0, 0, 1, 1};
  const REAL positions[] = {0, 0.2f, 0.8f, 1};
  for (const bool blended : {false, true}) {
    LinearGradientBrush brush(Rect(0, 0, 40, 40), Color(255, 255, 0, 0), Color(255, 0, 0, 255),
                              LinearGradientModeVertical);
    if (blended) {
      ASSERT_EQ(brush.SetBlend(factors, positions, 4), Ok);
    }
    Pen pen(&brush, 3);
    Bitmap bitmap(41, 41);
    Graphics graphics(&bitmap);
    graphics.DrawArc(&pen, 4, 4, 32, 32, 0, 360);
    Color top, bottom;
    // Row 4 is about a tenth down the 40-pixel gradient and row 36 about nine tenths, both within
    // the pure fifths of the blend. Without the blend each holds a little of the other colour.
    bitmap.GetPixel(20, 4, &top);
    bitmap.GetPixel(20, 36, &bottom);
    EXPECT_GT(top.GetR(), 200) << blended;
    EXPECT_GT(bottom.GetB(), 200) << blended;
    EXPECT_EQ(top.GetB() == 0 && bottom.GetR() == 0, blended) << top.GetB() << " " << bottom.GetR();
  }
  LinearGradientBrush brush(Rect(0, 0, 40, 40), Color(255, 0, 0, 0), Color(255, 0, 0, 0),
                            LinearGradientModeVertical);
  const REAL unordered[] = {0, 0.8f, 0.2f, 1};
  // Positions have to rise from start to end.
  EXPECT_EQ(brush.SetBlend(factors, unordered, 4), InvalidParameter);
  // A single stop is not enough for a blend.
  EXPECT_EQ(brush.SetBlend(factors, positions, 1), InvalidParameter);
}

TEST(GdiplusImageTest, RotateFlipTurnsEveryFrameByQuarters) {
  const struct {
    RotateFlipType type;
    UINT width, height;
    INT redX, redY;  // where the top-left pixel went
  } cases[] = {
      {RotateNoneFlipNone, 3, 2, 0, 0},
      {Rotate90FlipNone, 2, 3, 1, 0},
      {Rotate180FlipNone, 3, 2, 2, 1},
      {Rotate270FlipNone, 2, 3, 0, 2},
  };
  // For example, a clockwise quarter turn makes the 3x2 image 2x3 and moves its top-left pixel to
  // the top right, (1, 0). A turn by 270 moves it to the bottom left, (0, 2).
  for (const auto& c : cases) {
    Bitmap bitmap(3, 2);
    bitmap.SetPixel(0, 0, Color(255, 255, 0, 0));
    ASSERT_EQ(bitmap.RotateFlip(c.type), Ok);
    EXPECT_EQ(bitmap.GetWidth(), c.width) << c.type;
    EXPECT_EQ(bitmap.GetHeight(), c.height) << c.type;
    Color red;
    bitmap.GetPixel(c.redX, c.redY, &red);
    EXPECT_EQ(red.GetValue(), 0xFFFF0000u) << c.type;
  }
  Bitmap bitmap(1, 1);
  EXPECT_EQ(bitmap.RotateFlip(static_cast<RotateFlipType>(4)), InvalidParameter);
}

TEST(GdiplusImageTest, DrawImageScalesAlphaThroughTheColourMatrix) {
  Bitmap source(2, 2);
  Graphics(&source).Clear(Color(255, 0, 0, 255));
  Bitmap target(4, 4);
  Graphics graphics(&target);
  ImageAttributes attributes;
  // The fourth value on the diagonal scales alpha: 255 * 0.5 is about 128. GetPixel gives plain
  // colours, so blue still reads 255.
  ColorMatrix matrix = {
      {{1, 0, 0, 0, 0}, {0, 1, 0, 0, 0}, {0, 0, 1, 0, 0}, {0, 0, 0, 0.5f, 0}, {0, 0, 0, 0, 1}}};
  attributes.SetColorMatrix(&matrix);
  ASSERT_EQ(graphics.DrawImage(&source, Rect(0, 0, 4, 4), 0, 0, 2, 2, UnitPixel, &attributes), Ok);
  Color c;
  // The far corner also shows that the enlarged image does not fade towards its border.
  target.GetPixel(3, 3, &c);
  EXPECT_NEAR(c.GetA(), 128, 1);
  EXPECT_EQ(c.GetB(), 255);

  // A general matrix (swap red and blue) goes pixel by pixel.
  ColorMatrix swap = {
      {{0, 0, 1, 0, 0}, {0, 1, 0, 0, 0}, {1, 0, 0, 0, 0}, {0, 0, 0, 1, 0}, {0, 0, 0, 0, 1}}};
  attributes.SetColorMatrix(&swap);
  graphics.Clear(Color(0, 0, 0, 0));
  graphics.DrawImage(&source, Rect(0, 0, 2, 2), 0, 0, 2, 2, UnitPixel, &attributes);
  target.GetPixel(1, 1, &c);
  EXPECT_EQ(c.GetValue(), 0xFFFF0000u);
}

TEST(GdiplusImageTest, HbitmapRoundTripKeepsPremultipliedAlpha) {
  Bitmap bitmap(3, 1);
  bitmap.SetPixel(0, 0, Color(128, 255, 0, 0));
  HBITMAP dib = nullptr;
  ASSERT_EQ(bitmap.GetHBITMAP(Color(255, 0, 0, 0), &dib), Ok);
  BITMAP info{};
  GetObjectW(dib, sizeof(info), &info);
  // The opaque black background passed above is not blended in, or alpha would read 255 here.
  EXPECT_EQ(static_cast<const uint32_t*>(info.bmBits)[0], 0x80800000u);
  Bitmap copy(dib, nullptr);  // GDI bitmaps come back without alpha
  EXPECT_EQ(copy.GetPixelFormat(), PixelFormat32bppRGB);
  Color c;
  copy.GetPixel(0, 0, &c);
  EXPECT_EQ(c.GetA(), 255);
  // GetHBITMAP hands the bitmap to the caller, who has to delete it. That waits until the copy has
  // been read.
  DeleteObject(dib);
}

TEST(GdiplusTextTest, CjkAndThaiDrawWithInstalledFonts) {
  const struct {
    const wchar_t* face;
    const wchar_t* text;
  } cases[] = {{L"微软雅黑", L"测试文字"}, {L"Tahoma", L"ภาษาไทย"}, {L"NoSuchFace", L"测试"}};
  for (const auto& c : cases) {
    Canvas canvas(200, 60);
    Graphics graphics(canvas.dc);
    graphics.SetTextRenderingHint(TextRenderingHintAntiAlias);
    Font font(c.face, 20, FontStyleRegular, UnitPixel);
    SolidBrush brush(Color(255, 0, 0, 0));
    ASSERT_EQ(graphics.DrawString(c.text, -1, &font, RectF(10, 10, 180, 40),
                                  StringFormat::GenericTypographic(), &brush),
              Ok);
    const Ink ink = InkOf(canvas.surface);
    EXPECT_GT(ink.count, 100) << c.text;
    // The layout rectangle starts at (10, 10) and ends at row 50, so ink outside it would mean a
    // wrong position or line height.
    EXPECT_GE(ink.left, 10);
    EXPECT_LE(ink.bottom, 50);

    RectF bounds;
    graphics.MeasureString(c.text, -1, &font, PointF(0, 0), StringFormat::GenericTypographic(),
                           &bounds);
    // Each CJK character is about one em wide; Thai is narrower but not empty.
    EXPECT_GT(bounds.Width, 30) << c.text;
    // At 20 pixels, four CJK characters take about 80 and two about 40, so one range fits all
    // rows.
    EXPECT_LT(bounds.Width, 120) << c.text;
    EXPECT_GT(bounds.Height, 18) << c.text;
    EXPECT_LT(bounds.Height, 45) << c.text;
    // Measuring and drawing have to agree; the 8 pixels allow for the empty space beside the outer
    // glyphs.
    EXPECT_NEAR(ink.right - ink.left, bounds.Width, 8) << c.text;
  }
}

TEST(GdiplusTextTest, AlignmentAndEllipsisStayInTheRectangle) {
  Font font(L"Arial", 16, FontStyleRegular, UnitPixel);
  SolidBrush brush(Color(255, 0, 0, 0));
  const wchar_t* text = L"A rather long label that cannot fit";
  // A copy, so the flags set below do not change the shared typographic format.
  StringFormat format(StringFormat::GenericTypographic());
  // Without wrapping the text stays on one line and has to be trimmed at the right edge.
  format.SetFormatFlags(StringFormatFlagsNoWrap);

  Canvas plain(300, 30);
  Graphics(plain.dc).DrawString(text, -1, &font, RectF(0, 0, 300, 30), &format, &brush);
  const Ink full = InkOf(plain.surface);
  // Makes sure the label is well over 100 pixels wide, or trimming it to 100 would prove nothing.
  ASSERT_GT(full.right, 150);

  format.SetTrimming(StringTrimmingEllipsisCharacter);
  Canvas cut(300, 30);
  Graphics graphics(cut.dc);
  graphics.DrawString(text, -1, &font, RectF(0, 0, 100, 30), &format, &brush);
  const Ink ellipsized = InkOf(cut.surface);
  EXPECT_GT(ellipsized.count, 50);
  EXPECT_LE(ellipsized.right, 100);
  EXPECT_GT(ellipsized.right, 80);  // the ellipsis fills up to the edge
  // The last columns hold the ellipsis' dots, low on the line, rather than cut letters.
  const Ink dots = InkOf(cut.surface, ellipsized.right - 8);
  EXPECT_GT(dots.count, 0);
  EXPECT_GT(dots.top, (full.top + full.bottom) / 2);
  RectF bounds;
  graphics.MeasureString(text, -1, &font, RectF(0, 0, 100, 30), &format, &bounds);
  // The measured width must be that of the trimmed text, not of the full label.
  EXPECT_LE(bounds.Width, 100);

  // Centred both ways in a wide, tall rectangle.
  format.SetTrimming(StringTrimmingNone);
  format.SetAlignment(StringAlignmentCenter);
  format.SetLineAlignment(StringAlignmentCenter);
  Canvas centred(300, 100);
  Graphics(centred.dc).DrawString(L"Mid", -1, &font, RectF(0, 0, 300, 100), &format, &brush);
  const Ink mid = InkOf(centred.surface);
  // The ink's own middle is compared with the middle of the rectangle. The vertical tolerance is
  // larger because "Mid" has no descenders and so sits off the centre of its line.
  EXPECT_NEAR((mid.left + mid.right) / 2.0, 150, 3);
  EXPECT_NEAR((mid.top + mid.bottom) / 2.0, 50, 5);

  // Far alignment ends at the right edge.
  format.SetAlignment(StringAlignmentFar);
  Canvas far(300, 30);
  Graphics(far.dc).DrawString(L"End", -1, &font, RectF(0, 0, 300, 30), &format, &brush);
  EXPECT_NEAR(InkOf(far.surface).right, 300, 3);
}

TEST(GdiplusTextTest, LineLimitShowsOnlyWholeLines) {
  Font font(L"Arial", 16, FontStyleRegular, UnitPixel);
  SolidBrush brush(Color(255, 0, 0, 0));
  StringFormat format(StringFormat::GenericTypographic());
  const wchar_t* text = L"one two three four five six seven eight";
  Bitmap probe(1, 1);
  // Measuring draws nothing, so a bitmap of one pixel is enough to get a Graphics.
  Graphics measure(&probe);
  RectF oneLine;
  measure.MeasureString(L"one", -1, &font, PointF(0, 0), &format, &oneLine);
  // One and a half lines high: the first line fits whole, the second only in part. The width of 60
  // forces the text to wrap.
  const RectF box(0, 0, 60, oneLine.Height * 1.5f);
  format.SetFormatFlags(StringFormatFlagsLineLimit);
  RectF limited;
  INT lines = 0;
  measure.MeasureString(text, -1, &font, box, &format, &limited, nullptr, &lines);
  EXPECT_EQ(lines, 1);
  // With the limit off, the partly visible line and those after it may count again.
  format.SetFormatFlags(0);
  measure.MeasureString(text, -1, &font, box, &format, &limited, nullptr, &lines);
  EXPECT_GT(lines, 2);
}

TEST(GdiplusTextTest, TextKeepsTheBrushAlpha) {
  Canvas canvas(100, 40);
  Graphics graphics(canvas.dc);
  Font font(L"Arial", 20, FontStyleBold, UnitPixel);
  SolidBrush brush(Color(254, 255, 255, 255));
  graphics.DrawString(L"HH", -1, &font, PointF(5, 5), &brush);
  // 254 instead of 255 shows that the brush's alpha was used and not replaced by full opacity. The
  // maximum is taken because smoothed edges are fainter than the solid stems.
  EXPECT_EQ(InkOf(canvas.surface).maxAlpha, 254);
}

TEST(GdiplusTextTest, AddStringMakesOutlinesInTheLayout) {
  FontFamily family(L"Arial");
  // Far from the origin too: outlines do not depend on any drawing surface's size.
  for (const PointF origin : {PointF(50, 20), PointF(1500, 900)}) {
    GraphicsPath path;
    // The rectangle has no size and only gives the starting point; it must neither wrap nor cut
    // the text.
    ASSERT_EQ(path.AddString(L"Hi", -1, &family, FontStyleBold, 30, RectF(origin.X, origin.Y, 0, 0),
                             StringFormat::GenericTypographic()),
              Ok);
    RectF bounds;
    path.GetBounds(&bounds);
    EXPECT_GE(bounds.X, origin.X);
    // The glyph may start a little to the right of the point because of the empty space at its
    // side.
    EXPECT_LT(bounds.X, origin.X + 6);
    EXPECT_GT(bounds.Width, 15);
    EXPECT_GT(bounds.Height, 15);
    EXPECT_LT(bounds.Height, 35);
    // The letter H alone has twelve corners, so more than eight points rules out a plain box.
    EXPECT_GT(path.GetPointCount(), 8);
  }
  // Far alignment ends the outline at the point.
  StringFormat far(StringFormat::GenericTypographic());
  far.SetAlignment(StringAlignmentFar);
  GraphicsPath path;
  path.AddString(L"Hi", -1, &family, FontStyleBold, 30, PointF(300, 0), &far);
  RectF bounds;
  path.GetBounds(&bounds);
  EXPECT_NEAR(bounds.GetRight(), 300, 4);
}

TEST(GdiplusFontTest, LogFontRoundTrip) {
  LOGFONTW logFont{};
  logFont.lfHeight = -14;
  logFont.lfWeight = FW_BOLD;
  logFont.lfItalic = 1;
  wcscpy(logFont.lfFaceName, L"微软雅黑");
  Font font(nullptr, &logFont);
  EXPECT_EQ(font.GetLastStatus(), Ok);
  // The height of -14 is a character size of 14, and the size is reported without the sign.
  EXPECT_FLOAT_EQ(font.GetSize(), 14);
  EXPECT_EQ(font.GetStyle(), FontStyleBold | FontStyleItalic);
  LOGFONTW back{};
  font.GetLogFontW(nullptr, &back);
  EXPECT_EQ(back.lfHeight, -14);
  // The name asked for comes back, not that of the installed font used in its place.
  EXPECT_STREQ(back.lfFaceName, L"微软雅黑");

  HFONT gdiFont = CreateFontIndirectW(&logFont);
  Font fromHandle(nullptr, gdiFont);
  EXPECT_FLOAT_EQ(fromHandle.GetSize(), 14);
  DeleteObject(gdiFont);
  // The cast picks the HFONT constructor, since a bare nullptr would fit the LOGFONTW pointer as
  // well.
  Font missing(nullptr, static_cast<HFONT>(nullptr));
  EXPECT_NE(missing.GetLastStatus(), Ok);
}

TEST(GdiplusStartupTest, AcceptsVersionOneOnly) {
  ULONG_PTR token = 0;
  GdiplusStartupInput input;
  ASSERT_EQ(GdiplusStartup(&token, &input, nullptr), Ok);
  EXPECT_NE(token, 0u);
  // Ends the successful start before the next attempt; the refused one gives nothing to shut down.
  GdiplusShutdown(token);
  input.GdiplusVersion = 2;
  EXPECT_EQ(GdiplusStartup(&token, &input, nullptr), UnsupportedGdiplusVersion);
}
