// Text output with the fixed-metric test font, whose numbers follow the rules in TestFont.h.
#include <gtest/gtest.h>

#include "GridCanvas.h"
#include "platform/gfx/Charset.h"
#include "platform/gfx/TestFont.h"
#include "platform/gfx/TextRunRecorder.h"

using namespace gfxtest;

namespace {
void UseTestFont(TCanvas& c, int32_t height) {
  c.Font.SetName(kTestFontName);
  c.Font.SetHeight(height);
  c.Font.SetColor(clBlack);
}

// The bounding box of everything not paper.
TRect Inked(const GridCanvas& g, int w, int h) {
  TRect r;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      if (g.At(x, y) != kPaper) r = Union(r, Rect(x, y, x + 1, y + 1));
  return r;
}
}  // namespace

TEST(TestFontMetrics, FollowTheIntegerRules) {
  struct Case {
    int32_t height;
    TTextMetric m;  // height, ascent, descent, internal leading, external leading, ave, max
  };
  const Case cases[] = {
      {-12, {15, 12, 3, 3, 0, 6, 6}}, {-8, {10, 8, 2, 2, 0, 4, 4}}, {-11, {13, 11, 2, 2, 0, 5, 5}},
      {-1, {1, 1, 0, 0, 0, 1, 1}},    {20, {20, 16, 4, 4, 0, 8, 8}}, {0, {15, 12, 3, 3, 0, 6, 6}},
  };
  TCanvas measure;  // no surface: measuring only
  for (const Case& k : cases) {
    UseTestFont(measure, k.height);
    const TTextMetric m = measure.GetTextMetrics();
    EXPECT_EQ(m, k.m) << "height " << k.height;
    EXPECT_EQ(m.tmAscent + m.tmDescent, m.tmHeight);
    if (k.height < 0) {
      EXPECT_EQ(m.tmHeight - m.tmInternalLeading, -k.height);
    }
  }
  UseTestFont(measure, -12);
  EXPECT_EQ(measure.TextExtent("Ag x"), (TSize{24, 15}));
  EXPECT_EQ(measure.TextWidthW(u"\u0394\u20ac"), 12);
  measure.Font.SetStyle({TFontStyle::fsBold});
  EXPECT_EQ(measure.TextWidth("ab"), 14);  // bold advances one more
}

TEST(TextOut, OpaqueCellWithASolidBrushAndGlyphBoxes) {
  GridCanvas g(16, 12);
  UseTestFont(g.C(), -8);  // cell 10 high, ascent 8, glyphs 3 x 6 from row 2 of the cell
  g.C().Brush.Color = clRed;
  g.C().TextOut(1, 1, "Ab");
  EXPECT_EQ(g.C().PenPos(), Point(9, 1));  // the pen moves to the end of the text
  EXPECT_GRID(g, {"................",
                  ".oooooooo.......",
                  ".oooooooo.......",
                  ".###o###o.......",
                  ".###o###o.......",
                  ".###o###o.......",
                  ".###o###o.......",
                  ".###o###o.......",
                  ".###o###o.......",
                  ".oooooooo.......",
                  ".oooooooo.......",
                  "................"});
}

TEST(TextOut, ClearBrushDrawsOnlyTheGlyphsAndSpacesDrawNothing) {
  GridCanvas g(16, 12);
  UseTestFont(g.C(), -8);
  g.C().Brush.Style = TBrushStyle::bsClear;
  g.C().Font.SetStyle({TFontStyle::fsUnderline});
  g.C().TextOut(1, 1, "a b");
  EXPECT_GRID(g, {"................",
                  "................",
                  "................",
                  ".###.....###....",
                  ".###.....###....",
                  ".###.....###....",
                  ".###.....###....",
                  ".###.....###....",
                  ".###.....###....",
                  "................",
                  ".############...",
                  "................"});
}

TEST(TextOut, AlignmentPlacesTheCellAtThePoint) {
  struct Case {
    uint32_t align;
    TRect cell;  // "Ab" at (15, 15): 8 wide, 10 high, ascent 8
  };
  const Case cases[] = {
      {TA_LEFT | TA_TOP, Rect(15, 15, 23, 25)},      {TA_RIGHT | TA_TOP, Rect(7, 15, 15, 25)},
      {TA_CENTER | TA_TOP, Rect(11, 15, 19, 25)},    {TA_LEFT | TA_BASELINE, Rect(15, 7, 23, 17)},
      {TA_CENTER | TA_BASELINE, Rect(11, 7, 19, 17)}, {TA_RIGHT | TA_BOTTOM, Rect(7, 5, 15, 15)},
  };
  for (const Case& k : cases) {
    GridCanvas g(30, 30);
    UseTestFont(g.C(), -8);
    g.C().Brush.Color = clRed;
    g.C().SetTextAlign(k.align);
    g.C().TextOut(15, 15, "Ab");
    EXPECT_EQ(Inked(g, 30, 30), k.cell) << "align " << k.align;
    EXPECT_TRUE(g.SentinelIntact());
  }
}

TEST(TextOut, TextRectClipsAndFillsItsRectangle) {
  GridCanvas g(16, 12);
  UseTestFont(g.C(), -8);
  g.C().Brush.Color = clRed;
  g.C().TextRect(Rect(0, 0, 6, 5), 1, 1, "Ab");
  EXPECT_GRID(g, {"oooooo..........",
                  "oooooo..........",
                  "oooooo..........",
                  "o###o#..........",
                  "o###o#..........",
                  "................",
                  "................",
                  "................",
                  "................",
                  "................",
                  "................",
                  "................"});
}

TEST(TextOut, ClippedTextKeepsItsPixels) {
  GridCanvas full(30, 14), clipped(30, 14);
  for (GridCanvas* g : {&full, &clipped}) {
    UseTestFont(g->C(), -12);
    g->C().Brush.Color = clRed;
  }
  clipped.C().SetClipRect(Rect(5, 3, 17, 9));
  full.C().TextOut(-3, 0, "Hello");
  clipped.C().TextOut(-3, 0, "Hello");
  for (int y = 0; y < 14; ++y)
    for (int x = 0; x < 30; ++x)
      EXPECT_EQ(clipped.At(x, y), Rect(5, 3, 17, 9).Contains(Point(x, y)) ? full.At(x, y) : kPaper);
  EXPECT_TRUE(clipped.SentinelIntact());
}

// The layout checks' hook: each run drawn on a surface, with its glyphs' boxes and its clip in
// device coordinates; nothing once it is unset, nothing from a canvas that only measures.
TEST(TextOut, ARecorderSeesEachRunsInkAndClip) {
  struct Recorder : ITextRunRecorder {
    std::vector<TTextRun> runs;
    std::vector<std::u32string> texts;
    void TextRunDrawn(const TTextRun& run) override {
      runs.push_back(run);
      texts.emplace_back(run.Text);
    }
  } recorder;
  GridCanvas g(16, 12);
  UseTestFont(g.C(), -8);  // advance 4; glyphs 3 wide, from row 2 of the cell down to row 8
  TCanvas measure;
  UseTestFont(measure, -8);
  SetTextRunRecorder(&recorder);
  g.C().TextRect(Rect(0, 0, 6, 5), 1, 1, "Ab");
  g.C().TextOut(0, 0, "  ");
  g.C().TextRect(Rect(20, 0, 30, 5), 21, 0, "A");  // outside the surface: clipped away whole
  measure.TextOut(0, 0, "x");
  SetTextRunRecorder(nullptr);
  g.C().TextOut(0, 0, "A");
  EXPECT_EQ(TextRunRecorder(), nullptr);
  ASSERT_EQ(recorder.runs.size(), 3u);
  const int b = GridCanvas::kBorder;
  EXPECT_EQ(recorder.runs[0].Surface, &g.Bitmap());
  EXPECT_EQ(recorder.runs[0].Ink, Rect(b + 1, b + 3, b + 8, b + 9));
  EXPECT_EQ(recorder.runs[0].Clip, Rect(b, b, b + 6, b + 5));
  EXPECT_EQ(recorder.texts[0], U"Ab");
  EXPECT_TRUE(recorder.runs[1].Ink.IsEmpty()) << "spaces have no ink";
  EXPECT_EQ(recorder.runs[2].Ink, Rect(b + 21, b + 2, b + 24, b + 8));
  EXPECT_TRUE(recorder.runs[2].Clip.IsEmpty());
}

TEST(TextEncoding, Windows1252AndUtf16Decode) {
  EXPECT_EQ(DecodeWindows1252("\x80\x9F\xE9" "A"), (std::u32string{0x20AC, 0x0178, 0xE9, U'A'}));
  EXPECT_EQ(DecodeWindows1252("\x81"), std::u32string{0x81});
  EXPECT_EQ(DecodeUtf16(u"\u0394\xD83D\xDE00!"), (std::u32string{0x394, 0x1F600, U'!'}));
  EXPECT_EQ(DecodeUtf16(std::u16string{char16_t(0xD800)}), std::u32string{0xD800});  // a lone half stays
}
