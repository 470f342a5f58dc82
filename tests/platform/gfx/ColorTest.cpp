/*
 * Checks colour values as numbers, as system colours and as names. Red sits in the low byte of a
 * TColor but in the high one of a surface pixel.
 */
#include <gtest/gtest.h>

#include "GridCanvas.h"
#include "platform/gfx/Color.h"

using namespace platform;

TEST(Color, RgbLayoutAndPaletteByteIsPlainRgb) {
  EXPECT_EQ(RGB(255, 128, 192), clTransparentKey);
  EXPECT_EQ(GetRValue(0x00C080FF), 255);
  EXPECT_EQ(GetGValue(0x00C080FF), 128);
  EXPECT_EQ(GetBValue(0x00C080FF), 192);
  EXPECT_EQ(ColorToRGB(0x02CBC228), 0x00CBC228);  // the nearest-palette byte is dropped
  // Red 0x28 and blue 0xCB change places; green 0xC2 stays in the middle.
  EXPECT_EQ(ColorToPixel(0x00CBC228), 0x0028C2CBu);  // surfaces hold $00RRGGBB
  EXPECT_EQ(PixelToRGB(0x0028C2CBu), 0x00CBC228);
}

TEST(Color, SystemColoursResolveThroughTheTable) {
  EXPECT_EQ(ColorToRGB(clWindowText), clBlack);
  EXPECT_EQ(ColorToRGB(clWindow), clWhite);
  EXPECT_EQ(ColorToRGB(clBtnFace), RGB(240, 240, 240));
  EXPECT_EQ(ColorToRGB(SystemColor(200)), clBlack);  // outside the table
  gfxtest::GridCanvas g;
  // The brush holds the system colour itself, and the pixel read back is its resolved RGB value.
  g.C().Brush.Color = clHighlight;
  g.C().FillRect(Rect(0, 0, 1, 1));
  EXPECT_EQ(g.At(0, 0), RGB(0, 120, 215));
}

TEST(Color, IdentifiersRoundTrip) {
  EXPECT_EQ(IdentToColor("clBtnFace"), clBtnFace);
  // Names match whatever their case.
  EXPECT_EQ(IdentToColor("CLYELLOW"), clYellow);
  EXPECT_EQ(IdentToColor("clNothing"), std::nullopt);
  EXPECT_EQ(ColorToIdent(clBlue), "clBlue");
  EXPECT_EQ(ColorToIdent(0x00123456), std::nullopt);
}
