/*
 * Checks what a canvas carries between drawing calls: its tools, pen position, origin and clip,
 * and how fonts pass on changes. One test alters the state inside a guard's scope and compares it
 * afterwards with a snapshot and with literal values. Another sets origin and clip together to
 * confine a fill, and the last counts a font's notices.
 */
#include <gtest/gtest.h>

#include "GridCanvas.h"

using namespace gfxtest;

TEST(CanvasState, GuardRestoresEverythingAPainterChanged) {
  GridCanvas g;
  TCanvas& c = g.C();
  c.Pen.Color = clBlue;
  c.Font.SetHeight(-13);
  c.SetTextAlign(TA_RIGHT | TA_BASELINE);
  c.MoveTo(2, 3);
  c.SetClipRect(Rect(1, 1, 9, 9));
  // Taken after the setup and used for comparison only; the guard does the restoring.
  const TCanvasState before = c.SaveState();
  {
    TCanvasStateGuard guard(c);
    c.Pen = TPen{clRed, 3, TPenStyle::psClear};
    c.Brush = TBrush{clLime, TBrushStyle::bsClear};
    c.Font.SetName("Other");
    c.Font.SetStyle({TFontStyle::fsBold});
    c.SetTextAlign(TA_CENTER);
    c.MoveTo(7, 7);
    c.CopyMode = TCopyMode::cmSrcInvert;
    // Origin and clip must both come back, because the clip is read relative to the origin.
    c.SetOrigin({0, 0});
    c.ResetClip();
  }
  EXPECT_EQ(c.Pen, before.Pen);
  EXPECT_EQ(c.Brush, before.Brush);
  EXPECT_EQ(c.Font, before.Font);
  EXPECT_EQ(c.TextAlign(), TA_RIGHT | TA_BASELINE);
  EXPECT_EQ(c.PenPos(), Point(2, 3));
  EXPECT_EQ(c.CopyMode, TCopyMode::cmSrcCopy);
  EXPECT_EQ(c.Origin(), Point(GridCanvas::kBorder, GridCanvas::kBorder));
  EXPECT_EQ(c.ClipRect(), Rect(1, 1, 9, 9));
}

TEST(CanvasState, OriginAndClipMakeAControlsPaintArea) {
  // A graphic control at (3, 2) of size 4 x 3 paints its whole client area; only its bounds change.
  GridCanvas g;
  TCanvas& c = g.C();
  // The border is added by hand, since SetOrigin takes bitmap coordinates: (4 + 3, 4 + 2) = (7,
  // 6).
  c.SetOrigin({GridCanvas::kBorder + 3, GridCanvas::kBorder + 2});
  c.SetClipRect(Rect(0, 0, 4, 3));
  c.Brush.Color = clRed;
  c.FillRect(Rect(-10, -10, 100, 100));
  EXPECT_EQ(c.ClipRect(), Rect(0, 0, 4, 3));
  EXPECT_GRID(g, {"..........",
                  "..........",
                  "...oooo...",
                  "...oooo...",
                  "...oooo...",
                  "..........",
                  "..........",
                  "..........",
                  "..........",
                  ".........."});
}

TEST(CanvasState, FontCopiesKeepTheirOwnChangeCallback) {
  int changes = 0;
  TFont a;
  a.OnChange = [&] { ++changes; };
  TFont b;
  b.SetHeight(-20);
  // Assign copies the height but leaves a's callback in place, although b has none; the second
  // notice below depends on that.
  a.Assign(b);
  a.Assign(b);  // nothing differs: no second notice
  EXPECT_EQ(changes, 1);
  const TFont c(a);
  EXPECT_FALSE(static_cast<bool>(c.OnChange));
  EXPECT_EQ(c.Height(), -20);
  a.SetSize(9);
  // Nine points at 96 dots per inch are 9 * 96 / 72 = 12 pixels, negative because it is an em
  // height.
  EXPECT_EQ(a.Height(), -12);
  EXPECT_EQ(a.Size(), 9);
  EXPECT_EQ(changes, 2);
}
