// Each shape kind drawn onto a small area inside a sentinel border, with the fixed-metric test
// font: '.' paper, '#' black, 'o' red, 'b' blue, 'g' green, 'x' a colour outside the table.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "ShapeTestSupport.h"
#include "platform/core/DateTime.h"
#include "platform/core/MemoryStream.h"
#include "platform/core/StreamReader.h"
#include "platform/gfx/Bitmap.h"
#include "platform/gfx/PngCodec.h"
#include "platform/gfx/TestFont.h"
#include "simdevice/RichText.h"
#include "tests/platform/gfx/GridCanvas.h"
#include "values/ValueStack.h"

namespace shapetest {
namespace {

using gfxtest::GridCanvas;
using namespace platform;

// Builds shape lists from text lines, paints them through fixed look-up tables and compares the
// result cell by cell with letter grids. The usual path is Draw, which sizes the owner, fills a
// list, paints it and returns the canvas; tests that need a clip, no owner or a second list paint
// by hand. The value, strings, fonts and bitmaps of the fixture are shared state, set before
// painting and reached by the shapes through Paint's arguments.
constexpr TColor kOutsideTable = 0x00808080;

// The screen's tables as the control's look-ups give them: colours 0 black, 1 red, 2 blue,
// 3 green; bitmap 14 a red 3 x 2, bitmap 2 a blue 2 x 2, every other index the empty bitmap;
// font 0 the test font of em 10 in blue, every other index the control's font (em 5, black).
class ShapeDrawTest : public ::testing::Test {
 protected:
  // The scanner and the value stack exist before the value is made, and TearDown undoes the steps
  // in reverse, so the value's life lies inside theirs. Keep that nesting when adding a step.
  void SetUp() override {
    CreateRichTextScanner();
    values::CreateValueStack();
    value = Create<TFixtureValue>(nullptr);
    red.SetSize(3, 2);
    red.Canvas().Brush.Color = clRed;
    red.Canvas().FillRect(TRect{0, 0, 3, 2});
    blue.SetSize(2, 2);
    blue.Canvas().Brush.Color = clBlue;
    blue.Canvas().FillRect(TRect{0, 0, 2, 2});
    bigFont.SetName(kTestFontName);
    // A negative height gives the em size, not the cell height: -10 is em 10, whose cell is 12
    // high.
    bigFont.SetHeight(-10);
    bigFont.SetColor(clBlue);
    controlFont.SetName(kTestFontName);
    controlFont.SetHeight(-5);
    controlFont.SetColor(clBlack);
    // An unknown index such as 9 gets the outside colour and shows as 'x', which tells it apart
    // from -1, for which the shapes paint nothing.
    lookups.GetColor = [](int32_t i) {
      static constexpr TColor kTable[] = {clBlack, clRed, clBlue, clLime};
      return i >= 0 && i < 4 ? kTable[i] : kOutsideTable;
    };
    // The return type must be spelled out: a deduced one would drop the reference and return a
    // copy of the bitmap.
    lookups.GetBitmap = [this](int32_t i) -> const TBitmap& {
      return i == 14 ? red : i == 2 ? blue : empty;
    };
    // It refers to the fixture's own fonts, so a test that reassigns bigFont or controlFont, as
    // Gallery does, changes what the next paint uses.
    lookups.GetFont = [this](int32_t i) -> const TFont& { return i == 0 ? bigFont : controlFont; };
    lookups.GetFontName = [](int32_t, std::string& name) { name = kTestFontName; };
  }
  void TearDown() override {
    value->Free();
    values::FreeValueStack();
    FreeRichTextScanner();
  }

  // The shapes of Lines drawn on a fresh W x H area whose owner reports that size.
  GridCanvas Draw(std::initializer_list<std::string> lines, const values::TValue* v = nullptr,
                  int w = 10, int h = 10) {
    GridCanvas g(w, h);
    g.Legend(kOutsideTable, 'x');
    // Set before Paint, because negative shape sizes are resolved against the size the owner
    // reports.
    owner.size = {w, h};
    TShapes shapes(&owner);
    Fill(shapes, lines);
    shapes.Paint(g.C(), &strings, v, lookups);
    return g;
  }

  TCountingOwner owner;
  // Made without an owner, so TearDown has to free it. Draw passes null to the shapes unless a
  // test hands this in.
  TFixtureValue* value = nullptr;
  platform::TStringList strings;
  // The bitmap empty is never given a size, so an index that leads to it leaves the paper
  // untouched.
  TBitmap red, blue, empty;
  TFont bigFont, controlFont;
  TShapeLookups lookups;
};

TEST_F(ShapeDrawTest, FillRectFillsItsBoundsAndNothingWithoutAFill) {
  // The values are brush, left, top, width, height, and the far edges are exclusive: left 2 and
  // width 5 give columns 2 to 6. The second shape would cover the red one if brush -1 painted at
  // all; the third has an index outside the table.
  EXPECT_GRID(Draw({"FillRect 1, 2, 1, 5, 3", "FillRect -1, 0, 0, 10, 10", "FillRect 9, 0, 8, 2, 2"}),
              {"..........",
               "..ooooo...",
               "..ooooo...",
               "..ooooo...",
               "..........",
               "..........",
               "..........",
               "..........",
               "xx........",
               "xx........"});
}

TEST_F(ShapeDrawTest, ANegativeSizeIsTheClientSizeMeasuredFromLeft) {
  // Client 10 x 4: the fill runs from Left 6 to 6 + 10, from Top 1 to 1 + 4 (clipped here to
  // show where it starts).
  GridCanvas g(10, 4);
  g.C().SetClipRect(TRect{0, 0, 10, 4});
  owner.size = {10, 4};
  TShapes shapes(&owner);
  // The height of -5 shows that a negative size other than -1 also means the full client size and
  // is not subtracted from it.
  Fill(shapes, {"FillRect 2, 6, 1, -1, -5"});
  shapes.Paint(g.C(), nullptr, nullptr, lookups);
  EXPECT_GRID(g, {"..........",
                  "......bbbb",
                  "......bbbb",
                  "......bbbb"});
}

TEST_F(ShapeDrawTest, RectanglesOutlineWithTheirPenAndFillWithTheirBrush) {
  // After the bounds come pen colour and pen width. The outline lies inside the bounds: a pen of 2
  // on a height of 4 takes two rows at the top and two at the bottom, so the second rectangle is
  // solid blue without a brush. Pen width 0 draws no outline, which leaves the third plain green
  // and the fourth, with brush -1, invisible.
  EXPECT_GRID(Draw({"Rectangle 1, 0, 0, 5, 4, 0, 1", "Rectangle -1, 5, 0, 5, 4, 2, 2",
                    "Rectangle 3, 0, 5, 4, 3, 0, 0", "Rectangle -1, 5, 5, 5, 5, 0, 0"}),
              {"#####bbbbb",
               "#ooo#bbbbb",
               "#ooo#bbbbb",
               "#####bbbbb",
               "..........",
               "gggg......",
               "gggg......",
               "gggg......",
               "..........",
               ".........."});
}

TEST_F(ShapeDrawTest, RoundRectRoundsByItsCornerEllipse) {
  // The last two values are the width and height of the corner ellipse. At 4 x 4 with a pen of 1
  // the rounding removes just one cell at each corner.
  EXPECT_GRID(Draw({"RoundRect 1, 0, 0, 10, 8, 0, 1, 4, 4"}),
              {".########.",
               "#oooooooo#",
               "#oooooooo#",
               "#oooooooo#",
               "#oooooooo#",
               "#oooooooo#",
               "#oooooooo#",
               ".########.",
               "..........",
               ".........."});
}

TEST_F(ShapeDrawTest, EllipseIsInscribedInItsBounds) {
  // The outline touches the four sides of the bounds: columns 3 to 6 on rows 0 and 9, and rows 3
  // to 6 on columns 0 and 9.
  EXPECT_GRID(Draw({"Ellipse 1, 0, 0, 10, 10, 0, 1"}),
              {"...####...",
               ".##oooo##.",
               ".#oooooo#.",
               "#oooooooo#",
               "#oooooooo#",
               "#oooooooo#",
               "#oooooooo#",
               ".#oooooo#.",
               ".##oooo##.",
               "...####..."});
}

TEST_F(ShapeDrawTest, LinesUseTheirEndPointsAndNeedAPen) {
  // The values are pen colour, pen width, then the two end points. The pen of width 1 leaves out
  // its end point, so x runs from 1 to 7 and not to 8, while the pen of width 2 reaches its end
  // row 8. The third line has pen width 0 and must leave row 5 to the blue one.
  EXPECT_GRID(Draw({"Line 1, 1, 1, 1, 8, 1", "Line 2, 2, 1, 3, 1, 8", "Line 0, 0, 0, 5, 9, 5"}),
              {"..........",
               ".ooooooo..",
               "..........",
               ".bb.......",
               ".bb.......",
               ".bb.......",
               ".bb.......",
               ".bb.......",
               ".bb.......",
               ".........."});
}

TEST_F(ShapeDrawTest, PolygonsAreFilledAndOutlined) {
  // Brush, pen and pen width come first, then the points (1,1), (8,1) and (1,8). The first point
  // is not repeated, yet the outline closes along column 1. On the slanted edge x is 9 - y, for
  // example column 7 on row 2.
  EXPECT_GRID(Draw({"Polygon 1, 0, 1, 1, 1, 8, 1, 1, 8"}),
              {"..........",
               ".########.",
               ".#oooo.#..",
               ".#ooo.#...",
               ".#oo.#....",
               ".#o.#.....",
               ".#.#......",
               ".##.......",
               ".#........",
               ".........."});
}

TEST_F(ShapeDrawTest, BitmapsAreDrawnAtTheirOwnSize) {
  // Width and height are ignored: 1 x 1 does not shrink the red bitmap and 9 x 9 does not stretch
  // the blue one. Index 5 leads to the empty bitmap, and -1 likewise draws nothing.
  EXPECT_GRID(Draw({"Bitmap 14, 2, 3, 1, 1", "Bitmap 2, 8, 8, 9, 9", "Bitmap 5, 0, 0, 4, 4",
                    "Bitmap -1, 0, 0, 4, 4"}),
              {"..........",
               "..........",
               "..........",
               "..ooo.....",
               "..ooo.....",
               "..........",
               "..........",
               "..........",
               "........bb",
               "........bb"});
}

// Em 5: cells 6 high (ascent 5, descent 1), characters 2 wide with a 1-wide box on the rows
// baseline - 4 .. baseline - 1.
TEST_F(ShapeDrawTest, LabelsShowTheirLineOfTheControlsTexts) {
  SetLines(strings, {"ab", "xyz"});
  // Label 1 shows the second text, so the index counts from 0; "xyz" gives three boxes. Indexes 2
  // and -1 lie outside the two texts and leave their rows blank.
  const GridCanvas g = Draw({"Label 1, 0, 0, 10, 10, -1, -1, 0, 0", "Label 2, 0, 5, 10, 5, -1, -1, 0, 0",
                             "Label -1, 0, 5, 10, 5, -1, -1, 0, 0"});
  EXPECT_GRID(g, {"..........",
                  "#.#.#.....",
                  "#.#.#.....",
                  "#.#.#.....",
                  "#.#.#.....",
                  "..........",
                  "..........",
                  "..........",
                  "..........",
                  ".........."});
  // With no owner and a null string list, even index 0 must paint nothing.
  TShapes shapes;
  Fill(shapes, {"Label 0, 0, 0, 10, 10, -1, -1, 0, 0"});
  GridCanvas none;
  shapes.Paint(none.C(), nullptr, nullptr, lookups);
  EXPECT_GRID(none, {"..........", "..........", "..........", "..........", "..........",
                     "..........", "..........", "..........", "..........", ".........."});
}

TEST_F(ShapeDrawTest, ValueTextsShowWhatTheirKeywordReads) {
  // The readings have one to four characters, so the number of boxes in a row tells which reading
  // a keyword took.
  value->symbol = "s";
  value->text = "tt";
  value->editText = "eee";
  value->unit = "uuuu";
  struct Case {
    const char* line;
    const char* row;  // row 1 .. 4 of the drawing
  } cases[] = {
      {"Sym 0, 0, 10, 10, -1, -1, 0, 0", "#........."},
      {"Val 0, 0, 10, 10, -1, -1, 0, 0", "#.#......."},
      {"ValC 0, 0, 10, 10, -1, -1, 0, 0", "#.#.#....."},
      {"Unit 0, 0, 10, 10, -1, -1, 0, 0", "#.#.#.#..."},
  };
  for (const Case& c : cases) {
    const GridCanvas g = Draw({c.line}, value);
    for (int y = 1; y <= 4; ++y) EXPECT_EQ(g.Rows()[y], c.row) << c.line;
    EXPECT_EQ(g.Rows()[5], "..........") << c.line;
    EXPECT_TRUE(g.SentinelIntact());
    // The same line without a value must leave the area blank.
    const GridCanvas unbound = Draw({c.line});
    for (const std::string& row : unbound.Rows()) EXPECT_EQ(row, "..........") << c.line;
  }
}

TEST_F(ShapeDrawTest, TextsTakeTheirFontAlignmentAndFill) {
  // Two characters take 4 columns, so right alignment in 10 starts at column 6. The cell is 6 high
  // with ascent 5, so a baseline of 9 puts its top, and the fill, at row 4.
  value->text = "ab";
  // Right-aligned in the client width; at the bottom of height 9 the baseline lies on y = 9
  // and the descent below it. The fill is the background of the text cell only.
  EXPECT_GRID(Draw({"Val 0, 0, -1, 9, 1, -1, 2, 2"}, value),
              {"..........",
               "..........",
               "..........",
               "..........",
               "......oooo",
               "......#o#o",
               "......#o#o",
               "......#o#o",
               "......#o#o",
               "......oooo"});
  // Font 0 (em 10: cell 12, ascent 10, boxes 4 wide on rows 2 .. 9), centred in 12 x 14.
  value->text = "a";
  // The expected rows fit centring the ascent, not the whole cell: 14 - 10 leaves 4, half of it
  // above, so the baseline is 12 and the boxes take rows 4 to 11. Across, 12 - 4 leaves four
  // columns on either side.
  EXPECT_GRID(Draw({"Val 0, 0, -1, -1, -1, 0, 1, 1"}, value, 12, 14),
              {"............",
               "............",
               "............",
               "............",
               "....bbbb....",
               "....bbbb....",
               "....bbbb....",
               "....bbbb....",
               "....bbbb....",
               "....bbbb....",
               "....bbbb....",
               "....bbbb....",
               "............",
               "............"});
}

TEST_F(ShapeDrawTest, TextsFromTheFormsHaveNoFillButCopiesKeepTheirs) {
  value->text = "ab";
  TShapes shapes;
  Fill(shapes, {"Val 0, 0, 10, 10, 1, -1, 0, 0"});
  platform::TMemoryStream stored;
  // Writing and reading back goes through the stored form, which drops the text's brush index;
  // Assign copies the shape directly and keeps it.
  shapes.WriteItems(stored);
  TShapes read, copied;
  platform::TStreamReader r(stored.Bytes());
  read.ReadItems(r);
  copied.Assign(shapes);
  GridCanvas a, b;
  read.Paint(a.C(), nullptr, value, lookups);
  copied.Paint(b.C(), nullptr, value, lookups);
  // Row 0 lies inside the text cell but above the boxes, so only a fill can colour it; two
  // characters make it 4 wide.
  EXPECT_EQ(a.Rows()[0], "..........");
  EXPECT_EQ(b.Rows()[0], "oooo......");
}

TEST_F(ShapeDrawTest, DateAndTimeNeedAValueThatIsNotMissing) {
  // The date and time come from dateTime, but number decides whether they are shown; 12 is just a
  // value that is not the missing mark.
  value->dateTime = EncodeDate(2024, 3, 5) + EncodeTime(7, 4, 0, 0);
  value->number = 12;
  // "07:04" left and vertically centred in the whole 12 x 10 client area: baseline 7.
  const GridCanvas time = Draw({"Time 0, 0, -1, -1, -1, -1, 0, 1"}, value, 12, 10);
  EXPECT_GRID(time, {"............",
                     "............",
                     "............",
                     "#.#.#.#.#...",
                     "#.#.#.#.#...",
                     "#.#.#.#.#...",
                     "#.#.#.#.#...",
                     "............",
                     "............",
                     "............"});
  // "05/03/2024": ten characters.
  const GridCanvas date = Draw({"Date 0, 0, 20, 6, -1, -1, 0, 0"}, value, 20, 6);
  // Ten characters of 2 columns fill the width of 20 exactly, with boxes on the even columns 0 to
  // 18.
  EXPECT_EQ(date.Rows()[1], "#.#.#.#.#.#.#.#.#.#.");
  // The missing mark alone blanks both shapes, although dateTime still holds a usable date.
  value->number = -32768;
  for (const GridCanvas& g : {Draw({"Time 0, 0, -1, -1, -1, -1, 0, 1"}, value, 12, 10),
                              Draw({"Date 0, 0, 20, 6, -1, -1, 0, 0"}, value, 20, 6)})
    for (const std::string& row : g.Rows()) EXPECT_EQ(row.find_first_not_of('.'), std::string::npos);
  for (const std::string& row : Draw({"Time 0, 0, -1, -1, -1, -1, 0, 1"}, nullptr, 12, 10).Rows())
    EXPECT_EQ(row.find_first_not_of('.'), std::string::npos);
}

// The values are left, top, off bitmap, on bitmap and on value. The on bitmap needs a value equal
// to the on value, so 7 against 1 gives the off bitmap, as does having no value. An index of -1 on
// the chosen side draws nothing.
TEST_F(ShapeDrawTest, LedsPickTheirBitmapByTheValue) {
  struct Case {
    const char* line;
    const values::TValue* v;
    int32_t number;
    const char* row2;
  } cases[] = {
      {"LED 1, 2, -1, 14, 1", value, 1, ".ooo......"},
      {"LED 1, 2, -1, 14, 1", value, 0, ".........."},
      {"LED 1, 2, -1, 14, 1", nullptr, 1, ".........."},
      {"LED 1, 2, 2, 14, 1", value, 7, ".bb......."},
      {"LED 1, 2, 2, 14, 1", nullptr, 1, ".bb......."},
      {"LED 1, 2, 2, -1, 3", value, 3, ".........."},
  };
  for (const Case& c : cases) {
    // Set even for the cases that pass null, which shows that the LED reads only the value handed
    // to Paint.
    value->number = c.number;
    const GridCanvas g = Draw({c.line}, c.v);
    EXPECT_EQ(g.Rows()[2], c.row2) << c.line << " at " << c.number;
    EXPECT_EQ(g.Rows()[1], "..........");
    EXPECT_TRUE(g.SentinelIntact());
  }
}

TEST_F(ShapeDrawTest, WithoutAnOwnerTheClientIsTwoHundredSquare) {
  value->text = "ab";
  TShapes shapes;
  Fill(shapes, {"Val 0, 0, -1, 6, -1, -1, 2, 0"});
  // The canvas is wider than 200 on purpose: text 4 wide, right-aligned in 200, starts at 196,
  // whereas alignment to the canvas edge would start at 206.
  GridCanvas g(210, 6);
  shapes.Paint(g.C(), nullptr, value, lookups);
  std::string row = g.Rows()[1];
  EXPECT_EQ(row.find('#'), 196u);
  EXPECT_EQ(row.rfind('#'), 198u);
}

TEST_F(ShapeDrawTest, ShapesAreDrawnInListOrder) {
  // The fill comes second and hides the first box; in the reverse order below, the text has no
  // fill, so green stays visible between its boxes.
  value->text = "ab";
  EXPECT_EQ(Draw({"Val 0, 0, 10, 10, -1, -1, 0, 0", "FillRect 3, 0, 0, 2, 10"}, value).Rows()[1],
            "gg#.......");
  EXPECT_EQ(Draw({"FillRect 3, 0, 0, 3, 10", "Val 0, 0, 10, 10, -1, -1, 0, 0"}, value).Rows()[1],
            "#g#.......");
}

// Every kind at once, in the sizes of the device screen, with the display font; saved as a
// picture when SHAPES_PNG names a file.
TEST_F(ShapeDrawTest, Gallery) {
  TFont display;
  display.SetName("Arial Rounded WT SC");
  display.SetHeight(-16);
  display.SetColor(clBlack);
  bigFont = display;
  bigFont.SetColor(clBlue);
  controlFont = display;
  value->symbol = "VT";
  value->text = "{\\b 500}";
  value->editText = "520";
  value->unit = "mL";
  value->number = 1;
  value->dateTime = EncodeDate(2024, 3, 5) + EncodeTime(7, 4, 0, 0);
  SetLines(strings, {"Label", "Second line\\par of a label"});
  // LED-sized pictures: 14 on, 2 off.
  for (TBitmap* b : {&red, &blue}) {
    // Resizing the fixture's bitmaps is enough, since GetBitmap returns references to them.
    b->SetSize(10, 10);
    b->Canvas().Brush.Color = clWhite;
    b->Canvas().FillRect(TRect{0, 0, 10, 10});
    b->Canvas().Brush.Color = b == &red ? clRed : clGray;
    b->Canvas().Ellipse(0, 0, 10, 10);
  }
  // The value's number is 1, so the first LED matches its on value and shows the red disc, while
  // the second, with on value 0, shows the grey one.
  GridCanvas g = Draw(
      {"FillRect 3, 4, 4, 112, 30", "Rectangle 1, 124, 4, 60, 30, 0, 2",
       "RoundRect -1, 192, 4, 60, 30, 2, 1, 12, 12", "Ellipse 1, 260, 4, 40, 30, 0, 1",
       "Line 2, 3, 310, 4, 360, 34", "Polygon 3, 0, 1, 370, 34, 395, 4, 420, 34",
       "Bitmap 14, 430, 16, 40, 40", "Label 0, 4, 44, 100, 24, -1, -1, 0, 1",
       "Label 1, 110, 44, 200, 40, 3, 0, 1, 1", "Sym 4, 90, 60, 24, -1, -1, 0, 1",
       "Val 64, 90, 80, 24, -1, 0, 2, 1", "Unit 148, 90, 50, 24, -1, -1, 0, 1",
       "ValC 204, 90, 60, 24, 1, -1, 1, 1", "Date 4, 120, 120, 24, -1, -1, 0, 1",
       "Time 0, 120, -1, 24, -1, -1, 2, 2", "LED 300, 97, 2, 14, 1",
       "LED 320, 97, 2, 14, 0"},
      value, 480, 150);
  // The look of the picture is not asserted; the test fails only if something is drawn over the
  // border.
  EXPECT_TRUE(g.SentinelIntact());
  if (const char* path = std::getenv("SHAPES_PNG")) SavePng(g.Bitmap(), path);
}

}  // namespace
}  // namespace shapetest
