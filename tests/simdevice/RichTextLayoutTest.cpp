// Lines, wrapping, alignment, vertical placement and the block centre, on bitmaps with the
// fixed-metric test font (every character 10 wide, ascent 20, descent 5, glyph rows
// baseline - 15 .. baseline - 1, columns x .. x + 8).
#include <string>
#include <vector>
#include "platform/gfx/DrawText.h"
#include "platform/gfx/FontManager.h"
#include "RichTextSurface.h"

using namespace richtexttest;

namespace {

// The left x of every glyph on the row, as a list.
std::vector<int> GlyphStarts(const Surface& s, int y) {
  std::vector<int> xs;
  const std::string row = s.Row(y);
  for (size_t x = 0; x < row.size(); ++x)
    if (row[x] == '#' && (x == 0 || row[x - 1] == '.')) xs.push_back(static_cast<int>(x));
  return xs;
}

using Xs = std::vector<int>;

TEST_F(RichTextTest, LinesStackOnTheirBaselines) {
  Surface s(100, 80);
  DrawRichText(s.C(), "AB\\line C\r\nD\\par E", s.Whole(), 0);
  EXPECT_EQ(GlyphStarts(s, 10), (Xs{0, 10}));  // baseline 20
  EXPECT_EQ(GlyphStarts(s, 35), (Xs{0}));      // baseline 45
  EXPECT_EQ(GlyphStarts(s, 60), (Xs{0}));      // baseline 70
}

TEST_F(RichTextTest, SingleLineKeepsBreaksButCarriageReturns) {
  Surface s(100, 60);
  DrawRichText(s.C(), "A\\line B\\par C\\page D\rE", s.Whole(), rtfSingleLine);
  EXPECT_EQ(GlyphStarts(s, 10), (Xs{0, 20, 30, 40}));  // "line" became a space
  EXPECT_EQ(GlyphStarts(s, 35), (Xs{0}));
}

TEST_F(RichTextTest, VerticalCentreSingleLine) {
  Surface s(100, 51);
  DrawRichText(s.C(), "AB", s.Whole(), rtfCenter | rtfVCenter | rtfSingleLine);
  // Baseline (51 - 20) / 2 + 20 = 35; x = MulDiv(100 - 20, 1, 2) = 40.
  EXPECT_EQ(s.Ink(), (TRect{40, 20, 59, 35}));
}

TEST_F(RichTextTest, BottomPutsTheLastBaselineOnTheBottom) {
  Surface s(100, 60);
  DrawRichText(s.C(), "A\\line B", TRect{0, 0, 100, 50}, rtfBottom | rtfRight);
  EXPECT_EQ(s.Ink(), (TRect{90, 10, 99, 50}));
  EXPECT_TRUE(s.Inked(90, 49));
}

TEST_F(RichTextTest, TrailingBreakAddsAnEmptyLineThatCentringCounts) {
  Surface plain(50, 60), broken(50, 60);
  DrawRichText(plain.C(), "A", plain.Whole(), rtfVCenter);
  DrawRichText(broken.C(), "A\\line", broken.Whole(), rtfVCenter);
  EXPECT_EQ(plain.Ink().Bottom, 20 + 20);       // (60 - 20) / 2 = 20 down
  EXPECT_EQ(broken.Ink().Bottom, 7 + 20);       // 45 high: (60 - 45) / 2 = 7 down
}

TEST_F(RichTextTest, WordWrapMovesWholeRunsWithTheirSpace) {
  Surface s(50, 60);
  DrawRichText(s.C(), "AA BB CC", s.Whole(), rtfWordBreak | rtfRight);
  EXPECT_EQ(GlyphStarts(s, 10), (Xs{20, 30}));  // "AA " is 30 wide, ends at 50 with its space
  EXPECT_EQ(GlyphStarts(s, 35), (Xs{0, 10, 30, 40}));  // "BB CC" fills the 50 exactly
  Surface wide(100, 60);
  DrawRichText(wide.C(), "ABCDEFG H", TRect{0, 0, 50, 60}, rtfWordBreak);
  EXPECT_EQ(GlyphStarts(wide, 10).size(), 7u);  // too wide, but never split or moved
  EXPECT_EQ(GlyphStarts(wide, 35), (Xs{0}));
}

TEST_F(RichTextTest, FirstIndentNarrowsOnlyTheFirstLine) {
  Surface s(60, 80);
  DrawRichText(s.C(), "\\fi227 AA BB CC DD", s.Whole(), rtfWordBreak);
  // fi = 20 px: the first line has 40 of room: "AA " alone, then "BB CC " / "DD".
  EXPECT_EQ(GlyphStarts(s, 10), (Xs{20, 30}));
  EXPECT_EQ(GlyphStarts(s, 35), (Xs{0, 10, 30, 40}));
  EXPECT_EQ(GlyphStarts(s, 60), (Xs{0, 10}));
  Surface n(60, 60);
  DrawRichText(n.C(), "\\li227\\fi-454 AA", n.Whole(), 0);  // fi clamps li: 40 left, -40 first
  EXPECT_EQ(GlyphStarts(n, 10), (Xs{0, 10}));
}

TEST_F(RichTextTest, ParagraphWordsActOnTheWholeParagraph) {
  Surface s(100, 80);
  DrawRichText(s.C(), "AA\\line B\\qc\\par C\\par\\pard D", s.Whole(), rtfRight);
  EXPECT_EQ(GlyphStarts(s, 10), (Xs{40, 50}));  // centred though "qc" came later
  EXPECT_EQ(GlyphStarts(s, 35), (Xs{45}));
  EXPECT_EQ(GlyphStarts(s, 60), (Xs{45}));      // the next paragraph copies the alignment
  Surface d(100, 80);
  DrawRichText(d.C(), "\\qc\\li227 A\\par\\pard B", d.Whole(), rtfRight);
  EXPECT_EQ(GlyphStarts(d, 10), (Xs{55}));      // MulDiv(100 + 20 - 10, 1, 2)
  EXPECT_EQ(GlyphStarts(d, 35), (Xs{90}));      // pard: the request's right alignment
}

TEST_F(RichTextTest, BlockCentreAlignsLinesInsideTheWidestLine) {
  const char* text = "AAAAAAAAAA\\line BBBBBB\\line CCCCCCCC";
  Surface left(200, 80), centre(200, 80);
  DrawRichText(left.C(), text, left.Whole(), rtfBlockCenter);
  for (int y : {10, 35, 60}) EXPECT_EQ(GlyphStarts(left, y).front(), 50) << y;
  DrawRichText(centre.C(), text, centre.Whole(), rtfBlockCenter | rtfCenter);
  EXPECT_EQ(GlyphStarts(centre, 10).front(), 50);
  EXPECT_EQ(GlyphStarts(centre, 35).front(), 70);
  EXPECT_EQ(GlyphStarts(centre, 60).front(), 60);
}

TEST_F(RichTextTest, AbsoluteBaselinePlacesItsLine) {
  Surface s(100, 100);
  DrawRichText(s.C(), "A\\line\\y454 B\\line C", s.Whole(), 0);
  // y454 = 40 px: the second baseline at 40 though it would be at 45; the third follows.
  EXPECT_EQ(s.Row(39).substr(0, 10), "#########.");
  EXPECT_FALSE(s.Inked(0, 40));
  EXPECT_TRUE(s.Inked(0, 64));
  EXPECT_FALSE(s.Inked(0, 65));
}

TEST_F(RichTextTest, TabsGoToTheNextStopFromTheLineStart) {
  struct Case {
    const char* markup;
    uint32_t flags;
    Xs starts;
  } const cases[] = {
      {"A\\tab B", 0, {0, 80}},                        // stops every 8 x 10
      {"AAAAAAAA\\tab B", 0, {0, 10, 20, 30, 40, 50, 60, 70, 160}},
      {"A\\tab B", rtfRight, {110, 190}},              // line 90 wide, starts at 110
      {"\\tab\\tab B", 0, {160}},
  };
  for (const Case& k : cases) {
    Surface s(200, 25);
    DrawRichText(s.C(), k.markup, s.Whole(), k.flags);
    EXPECT_EQ(GlyphStarts(s, 10), k.starts) << k.markup;
  }
}

TEST_F(RichTextTest, LayoutOnlyDrawsNothing) {
  Surface s(100, 40);
  DrawRichText(s.C(), "AB\\line CD", s.Whole(), rtfCalcRect | rtfVCenter | rtfBlockCenter);
  EXPECT_EQ(s.Ink(), (TRect{0, 0, 0, 0}));
  DrawRichText(s.C(), "", s.Whole(), rtfVCenter);
  EXPECT_EQ(s.Ink(), (TRect{0, 0, 0, 0}));
}

TEST_F(RichTextTest, ScannerReusesItsRecordsAcrossRequests) {
  // A long request with deep groups, then a short one: nothing of the first shows in the second.
  Surface a(100, 80), b(100, 30), want(100, 30);
  DrawRichText(a.C(), "{{{\\fs200\\sub\\qr\\li500 X}}}\\line Y\\tab\\line Z\\par W", a.Whole(), rtfCenter);
  DrawRichText(b.C(), "Q{R}", b.Whole(), 0);
  want.C().TextOut(0, 0, "QR");
  EXPECT_TRUE(b.SamePixels(want));
}

TEST_F(RichTextTest, ControlCharactersDrawAsBlanksWithARealFont) {
  // A real font draws a missing-glyph box for a TAB or LF and takes its width; the mark-up
  // draws them, and the u control word without a number, as the blank they stand for.
  const std::string utf8Tab = "\\utf8A\tB";
  for (const std::string& text : {std::string("A\tB"), std::string("A\nB"), std::string("A\\u B"), utf8Tab}) {
    Surface s(120, 40), want(120, 40);
    for (Surface* x : {&s, &want}) {
      x->C().Font.SetName("Arial");
      x->C().Font.SetHeight(-20);
    }
    DrawRichText(s.C(), text, s.Whole(), 0);
    DrawRichText(want.C(), text.rfind("\\utf8", 0) == 0 ? "\\utf8A B" : "A B", want.Whole(), 0);
    EXPECT_TRUE(s.SamePixels(want)) << text;
  }
}

TEST_F(RichTextTest, TwelveKilobytesOfFontSizesKeepTheFontCacheWithinItsBudget) {
  // Every em height from 13 to 2048 px of a real font, largest first so that they show.
  Surface s(1024, 768);
  s.C().Font.SetName("Arial");
  s.C().Font.SetHeight(-13);
  std::string text;
  for (int size = 15800; text.size() < 12 * 1024; size -= 13) text += "{\\fs" + std::to_string(size) + " A} ";
  TFontManager::Instance().Clear();
  DrawRichText(s.C(), text, s.Whole(), rtfWordBreak);
  EXPECT_LE(TFontManager::Instance().CacheBytes(), TFontManager::kCacheBudget);
  EXPECT_FALSE(s.Ink().IsEmpty());  // the largest glyph's top shows
}

TEST(DrawPlainText, VerticalFlagsMakeOneLine) {
  Surface s(100, 60), want(100, 60);
  DrawPlainText(s.C(), "A\\line\r\nB", s.Whole(), rtfVCenter);
  TRect r = want.Whole();
  DrawText(want.C(), "A\\line\r\nB", r, rtfVCenter | rtfSingleLine);
  EXPECT_TRUE(s.SamePixels(want));
  EXPECT_EQ(GlyphStarts(s, s.Ink().Top + 1).size(), 7u);  // CR and LF draw nothing
}

}  // namespace
