// The mark-up language: tokens, control words, groups, look-ups and the UTF-8 form, checked
// against the same text drawn without mark-up.
#include <stdexcept>
#include <vector>
#include "RichTextSurface.h"

using namespace richtexttest;

namespace {

// Draws plain text with its cell's top at y = 0 (so its baseline at 20), as one line.
void Plain(Surface& s, std::string_view text) { s.C().TextOut(0, 0, text); }

TEST_F(RichTextTest, TokensDrawLikeTheirPlainText) {
  struct Case {
    std::string_view markup;
    const char* plain;
  } const cases[] = {
      {"AB CD", "AB CD"},
      {"A\\{B\\}\\\\C", "A{B}\\C"},
      {"\\Bx", "Bx"},                   // empty word before an upper-case letter
      {"\\UTF8x", "UTF8x"},             // not the UTF-8 form
      {"\\zz12 AB", "AB"},              // unknown word, its number and one space vanish
      {"\\zz12  AB", " AB"},            // only one space is part of the word
      {"\\zz-A", "-A"},                 // a minus without digits stays text
      {"\\wait5 A", "A"},
      {"A}}B", "AB"},                   // surplus closing braces
      {"{{AB", "AB"},                   // groups never closed
      {"AB\\", "AB"},                   // backslash at the end
      {"A\tB", "A\tB"},                 // a control code is a piece of its own
      {"\\u65313 B", " A B"},           // fullwidth A as space, A, space
      {"\\u-200 B", " X B"},            // the low 16 bits: U+FF38
      {"\\u12290 x", ".x"},             // ideographic full stop
      {"\\u12289 x", ",x"},             // ideographic comma
      {"A\\line B", "A"},               // the second line lies below row 25
      {"A\\par B", "A"},
      {"\\f0\\fs100 \\qc\\ql\\pard\\fi0\\li0\\y0 AB", "AB"},  // plain font stays plain
      {std::string_view("A\0B", 3), "A"},  // code 0 ends the text
  };
  for (const Case& k : cases) {
    Surface got(200, 25), want(200, 25);
    DrawRichText(got.C(), k.markup, got.Whole(), 0);
    Plain(want, k.plain);
    EXPECT_TRUE(got.SamePixels(want)) << k.markup << "\n" << got.Row(10) << "\n" << want.Row(10);
  }
}

TEST_F(RichTextTest, Utf8FormDecodesAndSubstitutes) {
  Surface delta(100, 25), a(100, 25), b(100, 25);
  DrawRichText(delta.C(), "\\utf8\xCE\x94\xCE\x94", delta.Whole(), 0);
  DrawRichText(a.C(), "\\u916 \\u916 ", a.Whole(), 0);
  b.C().TextOutW(0, 0, u"\u0394\u0394");
  EXPECT_TRUE(delta.SamePixels(b));
  EXPECT_TRUE(a.SamePixels(b));
  EXPECT_EQ(delta.Ink(), (TRect{0, 5, 19, 20}));

  Surface full(100, 25), want(100, 25);
  DrawRichText(full.C(), "\\utf8A\xEF\xBC\xA1{\\}}\xE3\x80\x82", full.Whole(), 0);
  Plain(want, "A A }.");
  EXPECT_TRUE(full.SamePixels(want)) << full.Row(10) << "\n" << want.Row(10);
}

TEST_F(RichTextTest, Utf8PrefixIsExactAndCaseSensitive) {
  Surface got(100, 25), want(100, 25);
  DrawRichText(got.C(), "\\utf8 A", got.Whole(), 0);  // the space is text of the UTF-8 form
  Plain(want, " A");
  EXPECT_TRUE(got.SamePixels(want));
}

TEST_F(RichTextTest, SmallerSizeSharesTheBaseline) {
  Surface s(100, 25);
  DrawRichText(s.C(), "P{\\fs80 max}", s.Whole(), 0);
  // P: em 20, rows 5..19; max: em 16 (8 wide, rows 8..19), from x = 10.
  EXPECT_EQ(s.Row(5).substr(0, 40), "#########...............................");
  EXPECT_EQ(s.Row(8).substr(0, 40), "#########.#######.#######.#######.......");
  EXPECT_EQ(s.Row(19).substr(0, 40), s.Row(8).substr(0, 40));
  EXPECT_FALSE(s.Inked(10, 20));

  // A group left open: the draw pass still starts from the base font, in both passes of a
  // vertically centred request.
  for (int dy : {0, 2}) {
    Surface open(100, 25);
    DrawRichText(open.C(), "P{\\fs50 x", open.Whole(), dy ? rtfVCenter : 0);
    EXPECT_EQ(open.Ink(), (TRect{0, 5 + dy, 14, 20 + dy})) << dy;
  }
}

TEST_F(RichTextTest, SizeRuleOnlyShrinksAndNeverBelowEight) {
  struct Case {
    const char* markup;
    TRect ink;  // the line's baseline is the x's own ascent
  } const cases[] = {
      {"{\\fs60 {\\fs80 x}}", {0, 3, 5, 12}},  // em 12 stays (80 % of 20 would grow it)
      {"{\\fs10 x}", {0, 2, 3, 8}},              // 2 px asked, 8 given
      {"{\\fs150 x}", {0, 7, 14, 30}},           // 30 px: a percent from 100 up sets the size
      {"{\\fs-5 x}", {0, 2, 3, 8}},
  };
  for (const Case& k : cases) {
    Surface s(100, 60);
    DrawRichText(s.C(), k.markup, s.Whole(), 0);
    EXPECT_EQ(s.Ink(), k.ink) << k.markup;
  }
}

TEST_F(RichTextTest, SubAndSuperMoveTheBaseline) {
  Surface sub(100, 40), super(100, 40);
  DrawRichText(sub.C(), "A{\\sub x}", sub.Whole(), 0);
  DrawRichText(super.C(), "A{\\super x}", super.Whole(), 0);
  // em 16 after the change: offset 5 + 5 - 4 = 6 down; 16 - 20 - 4 = -8 up.
  EXPECT_EQ(sub.Ink(), (TRect{0, 5, 17, 26}));
  EXPECT_TRUE(sub.Inked(10, 14));
  EXPECT_FALSE(sub.Inked(10, 13));
  EXPECT_EQ(super.Ink(), (TRect{0, 0, 17, 20}));
  EXPECT_TRUE(super.Inked(10, 0));
  EXPECT_FALSE(super.Inked(10, 12));
}

TEST_F(RichTextTest, BoldAndUnderlineLastToTheEndOfTheirGroup) {
  Surface s(100, 25);
  DrawRichText(s.C(), "{\\b0 AB}C{\\ul D}E", s.Whole(), 0);
  // Bold advances 11; C at 22, D at 32 (underlined on row 21), E at 42.
  EXPECT_EQ(s.Row(10).substr(0, 52), "##########.##########.#########.#########.#########.");
  EXPECT_EQ(s.Row(21).substr(0, 52), "................................##########..........");
}

TEST_F(RichTextTest, ColourLookUps) {
  struct Case {
    const char* markup;
    TColor colour;
  } const cases[] = {
      {"\\cf6 A", clRed}, {"\\cf0 A", clBlack}, {"\\cf-3 A", clBlack},
      {"\\cf40 A", clSilver}, {"\\cf9 A", clNavy}, {"{\\cf6 }A", kInk},
  };
  for (const Case& k : cases) {
    Surface s(50, 25);
    DrawRichText(s.C(), k.markup, s.Whole(), 0);
    EXPECT_EQ(s.At(4, 10), k.colour) << k.markup;
  }
  Surface s(50, 25);
  std::vector<int32_t> asked;
  DrawRichTextEx(s.C(), "\\cf40 A\\cf-7 B", s.Whole(), 0, {},
                 [&](int32_t n) { asked.push_back(n); return clLime; }, {});
  EXPECT_EQ(s.At(14, 10), clLime);
  // Each word acts in the measure pass and in the draw pass.
  EXPECT_EQ(asked, (std::vector<int32_t>{40, -7, 40, -7}));
}

TEST_F(RichTextTest, FontNameLookUps) {
  std::vector<int32_t> asked;
  Surface s(50, 25);
  DrawRichTextEx(s.C(), "\\f3 A{\\f-1 B}", s.Whole(), 0,
                 [&](int32_t n, std::string& name) { asked.push_back(n); name = n == 3 ? kTestFontName : ""; },
                 {}, {});
  EXPECT_EQ(asked, (std::vector<int32_t>{3, -1, 3, -1}));
  EXPECT_EQ(s.Ink(), (TRect{0, 5, 19, 20}));
}

TEST_F(RichTextTest, BitmapsStandOnTheBaselineOrCentreOnTheCell) {
  TBitmap red(4, 6);
  red.Canvas().Brush.Color = clRed;
  red.Canvas().FillRect(TRect{0, 0, 4, 6});
  std::vector<int32_t> asked;
  auto bitmaps = [&](int32_t n) -> const TBitmap& { asked.push_back(n); return red; };

  Surface s(100, 40);
  DrawRichTextEx(s.C(), "A\\bmres2 B", s.Whole(), 0, {}, {}, bitmaps);
  EXPECT_EQ(asked, (std::vector<int32_t>{2, 2}));
  EXPECT_EQ(s.At(10, 14), clRed);
  EXPECT_EQ(s.At(13, 19), clRed);
  EXPECT_EQ(s.At(10, 13), kPaper);
  EXPECT_EQ(s.At(14, 10), kInk);  // B follows the bitmap

  // Single line + vertical centre: 11 above the baseline (MulDiv(6 + 25, 1, 2) - 5).
  Surface c(100, 25);
  DrawRichTextEx(c.C(), "\\bmres1 ", c.Whole(), rtfSingleLine | rtfVCenter, {}, {}, bitmaps);
  const TRect ink = c.Ink();
  EXPECT_EQ(ink.Bottom - ink.Top, 6);
  // The line is 11 high, so its baseline goes to (25 - 11) / 2 + 11 = 18.
  EXPECT_EQ(ink.Top, 7);

  // Without a provider a bitmap is empty: nothing drawn, no width.
  Surface e(100, 25), want(100, 25);
  DrawRichText(e.C(), "A\\bmres7 B", e.Whole(), 0);
  Plain(want, "AB");
  EXPECT_TRUE(e.SamePixels(want));
}

TEST_F(RichTextTest, CanvasFontAndAlignmentComeBackEvenWhenALookUpFails) {
  Surface s(50, 25);
  s.C().SetTextAlign(TA_RIGHT);
  const TFont before = s.C().Font;
  EXPECT_THROW(DrawRichTextEx(s.C(), "{\\fs50\\b A\\cf3 B}", s.Whole(), rtfVCenter, {},
                              [](int32_t) -> TColor { throw std::runtime_error("lookup"); }, {}),
               std::runtime_error);
  EXPECT_TRUE(s.C().Font == before);
  EXPECT_EQ(s.C().TextAlign(), TA_RIGHT);
  DrawRichText(s.C(), "{\\b\\cf6\\fs50 A}", s.Whole(), 0);
  EXPECT_TRUE(s.C().Font == before);
  EXPECT_EQ(s.C().TextAlign(), TA_RIGHT);
}

TEST(RichTextScannerLife, DrawingWithoutTheScannerDrawsNothing) {
  Surface s(50, 25);
  DrawRichText(s.C(), "AB", s.Whole(), 0);
  EXPECT_EQ(s.Ink(), (TRect{0, 0, 0, 0}));
  CreateRichTextScanner();
  DrawRichText(s.C(), "AB", s.Whole(), 0);
  FreeRichTextScanner();
  EXPECT_EQ(s.Ink(), (TRect{0, 5, 19, 20}));
}

}  // namespace
