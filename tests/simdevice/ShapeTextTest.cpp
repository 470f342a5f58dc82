// The text line of each shape: keyword, values in the order of their table, short lines,
// alignments, and the lines that give no shape or fail.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ShapeTestSupport.h"
#include "platform/core/Exception.h"
#include "simdevice/GeometricShapes.h"
#include "simdevice/LedShape.h"
#include "simdevice/TextShapes.h"

namespace shapetest {
namespace {

// Turns text lines into shapes with ShapeFromText, checks their fields and writes them back with
// ShapeToText. As casts a parsed shape to its expected class and returns a reference into it, so
// the caller must keep the unique_ptr alive while using it. Some tests call ReadFromText directly
// on a shape that already has values, to show what a short line leaves unchanged. The last two
// separate lines that give no shape, because of the keyword, from lines that throw, because of a
// value.
template <class T>
const T& As(const std::unique_ptr<TShapeGraphic>& s) {
  const T* p = dynamic_cast<const T*>(s.get());
  EXPECT_NE(p, nullptr) << "wrong class";
  return *p;
}

// One line per keyword with values that differ from each other and from the defaults.
const char* const kEveryKeyword[] = {
    "FillRect 3, 1, 2, 7, 5",
    "Rectangle 3, 1, 2, 7, 5, 4, 2",
    "RoundRect 3, 1, 2, 7, 5, 4, 2, 6, 8",
    "Ellipse 3, 1, 2, 7, 5, 4, 1",
    "Line 4, 2, 1, 1, 8, 6",
    "Polygon 3, 4, 1, 0, 0, 9, 0, 4, 9",
    "Bitmap 14, 3, 4, 10, 11",
    "Label 2, 0, 1, 248, -1, 6, 5, 1, 2",
    "Sym 0, 0, 40, 12, 9, -1, 0, 2",
    "Val 0, 0, 248, -1, -1, -1, 2, 1",
    "ValC 1, 2, 3, 4, 5, 6, 1, 0",
    "Unit 7, 6, 5, 4, 3, 2, 2, 2",
    "Date 0, 0, -1, -1, -1, 3, 1, 1",
    "Time 0, 0, -1, -1, -1, -1, 0, 1",
    "LED 0, 1, -1, 14, 1",
};

TEST(ShapeText, EveryKeywordReadsAndWritesTheSameLine) {
  // The table above must have the same length and order as ShapeKeywords, because the loop pairs
  // them by index. A new keyword needs a line at its own position.
  ASSERT_EQ(ShapeKeywords().size(), std::size(kEveryKeyword));
  for (size_t i = 0; i < std::size(kEveryKeyword); ++i) {
    const std::string line = kEveryKeyword[i];
    std::unique_ptr<TShapeGraphic> shape = ShapeFromText(line);
    ASSERT_NE(shape, nullptr) << line;
    EXPECT_EQ(FindShapeKeyword(*shape), &ShapeKeywords()[i]) << line;
    EXPECT_EQ(ShapeToText(*shape), line);
  }
}

TEST(ShapeText, ValuesLandInTheirFields) {
  {
    const auto s = ShapeFromText("RoundRect 3, 1, 2, 7, 5, 4, 2, 6, 8");
    const auto& r = As<TRoundRectGraphic>(s);
    EXPECT_EQ((std::vector<int32_t>{r.BrushColor, r.Left, r.Top, r.Width, r.Height, r.PenColor,
                                    r.PenWidth, r.CornerWidth, r.CornerHeight}),
              (std::vector<int32_t>{3, 1, 2, 7, 5, 4, 2, 6, 8}));
  }
  {
    const auto s = ShapeFromText("Line 4, 2, 1, 3, 8, 6");
    const auto& l = As<TLineGraphic>(s);
    EXPECT_EQ((std::vector<int32_t>{l.PenColor, l.PenWidth, l.X1, l.Y1, l.X2, l.Y2}),
              (std::vector<int32_t>{4, 2, 1, 3, 8, 6}));
    // A line keeps its position in its end points, so the bounds every other shape would fill stay
    // 0.
    EXPECT_EQ((std::vector<int32_t>{l.Left, l.Top, l.Width, l.Height}),
              (std::vector<int32_t>{0, 0, 0, 0}));
  }
  {
    const auto s = ShapeFromText("Bitmap 14, 3, 4, 10, 11");
    const auto& b = As<TBitmapGraphic>(s);
    EXPECT_EQ((std::vector<int32_t>{b.BmpIndex, b.Left, b.Top, b.Width, b.Height}),
              (std::vector<int32_t>{14, 3, 4, 10, 11}));
  }
  {
    const auto s = ShapeFromText("Label 2, 5, 1, 248, -1, 6, 7, 1, 2");
    const auto& t = As<TTextGraphic>(s);
    EXPECT_EQ((std::vector<int32_t>{t.StringIndex, t.Left, t.Top, t.Width, t.Height, t.BrushColor,
                                    t.FontIndex}),
              (std::vector<int32_t>{2, 5, 1, 248, -1, 6, 7}));
    // The last two values are not stored as numbers: 1 and 2 become the centre and bottom flags.
    EXPECT_EQ(t.TextFlags, rtfCenter | rtfBottom);
  }
  {
    const auto s = ShapeFromText("LED 5, 1, -1, 14, 1");
    const auto& l = As<TValLEDGraphic>(s);
    // The off bitmap comes before the on bitmap in the text line.
    EXPECT_EQ((std::vector<int32_t>{l.Left, l.Top, l.OffBitmap, l.OnBitmap, l.OnValue}),
              (std::vector<int32_t>{5, 1, -1, 14, 1}));
  }
  {
    const auto s = ShapeFromText("Polygon 3, 4, 1, 0, 0, 9, 0, 4, 9");
    const auto& p = As<TPolygonGraphic>(s);
    EXPECT_EQ((std::vector<int32_t>{p.BrushColor, p.PenColor, p.PenWidth}),
              (std::vector<int32_t>{3, 4, 1}));
    EXPECT_EQ(p.Points, (std::vector<platform::TPoint>{{0, 0}, {9, 0}, {4, 9}}));
  }
}

// A bare keyword gives a shape with its defaults. Colour, font and bitmap indexes start at -1, but
// the LED's two bitmaps and the label's text index start at 0. A polygon without points writes
// just its three leading values.
TEST(ShapeText, NewShapesHaveTheirDefaults) {
  EXPECT_EQ(ShapeToText(*ShapeFromText("Val")), "Val 0, 0, 0, 0, -1, -1, 0, 0");
  EXPECT_EQ(ShapeToText(*ShapeFromText("Label")), "Label 0, 0, 0, 0, 0, -1, -1, 0, 0");
  EXPECT_EQ(ShapeToText(*ShapeFromText("Bitmap")), "Bitmap -1, 0, 0, 0, 0");
  EXPECT_EQ(ShapeToText(*ShapeFromText("Rectangle")), "Rectangle -1, 0, 0, 0, 0, -1, 0");
  EXPECT_EQ(ShapeToText(*ShapeFromText("LED")), "LED 0, 0, 0, 0, 0");
  EXPECT_EQ(ShapeToText(*ShapeFromText("Polygon")), "Polygon -1, -1, 0");
}

TEST(ShapeText, AlignmentsMapToTextFlagsAndBack) {
  struct Case {
    int h, v;
    uint32_t flags;
    int backH, backV;
  } cases[] = {
      {0, 0, 0, 0, 0},          {1, 1, rtfCenter | rtfVCenter, 1, 1},
      {2, 2, rtfRight | rtfBottom, 2, 2}, {7, 9, rtfRight | rtfBottom, 2, 2},
      {-1, -3, 0, 0, 0},        {1, 2, rtfCenter | rtfBottom, 1, 2},
  };
  // Numbers above 2 act as 2 and negative ones as 0. Since only the flags are kept, 7 and 9 are
  // written back as 2 and 2.
  for (const Case& c : cases) {
    const std::string line =
        "Val 0, 0, 1, 1, -1, -1, " + std::to_string(c.h) + ", " + std::to_string(c.v);
    const auto s = ShapeFromText(line);
    const auto& t = As<TValueGraphic>(s);
    EXPECT_EQ(t.TextFlags, c.flags) << line;
    EXPECT_EQ(ShapeToText(t), "Val 0, 0, 1, 1, -1, -1, " + std::to_string(c.backH) + ", " +
                                  std::to_string(c.backV))
        << line;
  }
}

TEST(ShapeText, AShortLineSetsOnlyItsLeadingValues) {
  const auto s = ShapeFromText("FillRect 5, 10, 10");
  const auto& f = As<TFillRectGraphic>(s);
  EXPECT_EQ((std::vector<int32_t>{f.BrushColor, f.Left, f.Top, f.Width, f.Height}),
            (std::vector<int32_t>{5, 10, 10, 0, 0}));

  TValueGraphic v;
  // Set beforehand, so that the checks can tell an alignment left alone from one reset to 0.
  v.TextFlags = rtfCenter | rtfBottom;
  std::string rest = "1, 2, 3, 4";
  // False means that the line ended before the last value; the values it did give are still taken.
  EXPECT_FALSE(v.ReadFromText(rest));
  EXPECT_EQ(v.TextFlags, rtfCenter | rtfBottom) << "no alignment given: both stay";
  EXPECT_EQ(ShapeToText(v), "Val 1, 2, 3, 4, -1, -1, 1, 2");
  // Seven of the eight values: the horizontal alignment changes from centre to right, and bottom
  // stays from before.
  rest = "1, 2, 3, 4, -1, -1, 2";
  EXPECT_FALSE(v.ReadFromText(rest));
  EXPECT_EQ(v.TextFlags, rtfRight | rtfBottom) << "only the horizontal alignment given";
  // An explicit 0 is a given value, so it clears the bottom flag that the shorter line left in
  // place.
  rest = "1, 2, 3, 4, -1, -1, 2, 0";
  EXPECT_TRUE(v.ReadFromText(rest));
  EXPECT_EQ(v.TextFlags, rtfRight);
}

TEST(ShapeText, APolygonDropsALoneLastNumberAndReplacesItsPoints) {
  TPolygonGraphic p;
  p.Points = {{1, 1}, {2, 2}, {3, 3}};
  // After brush, pen and width, 10 and 20 make a point and 30 has no partner. It is dropped and
  // the result is false, while the three old points are gone.
  std::string rest = "1, 2, 3, 10, 20, 30";
  EXPECT_FALSE(p.ReadFromText(rest));
  EXPECT_EQ(p.Points, (std::vector<platform::TPoint>{{10, 20}}));
  EXPECT_EQ(ShapeToText(p), "Polygon 1, 2, 3, 10, 20");
  rest = "1, 2, 3";
  // No points at all counts as a complete line, so the result is true and the list becomes empty.
  EXPECT_TRUE(p.ReadFromText(rest));
  EXPECT_TRUE(p.Points.empty());
}

TEST(ShapeText, LinesWithoutAKnownKeywordGiveNoShape) {
  // The keyword runs up to the first space and must match exactly, including case. So "Val,0,0" is
  // one unknown word, and a leading space leaves an empty keyword.
  for (const char* line : {"", " Val 0, 0, 1, 1", "val 0, 0, 1, 1", "VAL 0", "Vals 0, 0",
                           "Val,0,0", "Fillrect 1", "led 0, 0, 1, 2, 3", "Text 0",
                           "TValueGraphic 0"})
    EXPECT_EQ(ShapeFromText(line), nullptr) << "'" << line << "'";
  // Extra spaces after the keyword belong to the first value, which is trimmed.
  EXPECT_EQ(ShapeToText(*ShapeFromText("Val    4 ,5")), "Val 4, 5, 0, 0, -1, -1, 0, 0");
}

TEST(ShapeText, AValueThatIsNoIntegerFails) {
  // A line may stop early, but a value that has been started by a comma must be there: "Val 1, 2,
  // " fails where "Val 1, 2" would not. 99999999999 is a number but exceeds 32 bits.
  for (const char* line : {"Val 1, x, 3", "Val 1,, 3", "Val 1, 2.5", "Val 1, 2, ", "Val 0x10",
                           "Val 99999999999", "Val 1 2", "Val +-1", "Val -"})
    EXPECT_THROW(ShapeFromText(line), platform::EConvertError) << line;
  // A plus sign is accepted and not written back, and the smallest 32-bit integer is still in
  // range.
  EXPECT_EQ(ShapeToText(*ShapeFromText("Val +7, -2147483648")),
            "Val 7, -2147483648, 0, 0, -1, -1, 0, 0");
}

}  // namespace
}  // namespace shapetest
