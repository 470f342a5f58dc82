// What the simulated controls draw, pixel for pixel, on a screen read from a description:
// borders, panels, images (unscaled, stretched, the fill rules), labels and shapes, and which
// parts a paint without the full-paint flag draws.

#include "simdevice/SimBitmaps.h"
#include "simdevice/SimImage.h"
#include "simdevice/SimLabel.h"
#include "simdevice/SimPanel.h"
#include "tests/simdevice/SimControlsFixture.h"

namespace kittest {
namespace {

char Key(TColor c) {
  switch (c) {
    case clBlack: return '#';
    case kScreenGrey: return '.';
    case 16770752: return 'o';  // colour 4
    case clRed: return 'r';
    case clBlue: return 'b';
    case clLime: return 'g';
    case clWhite: return 'w';
    default: return '?';
  }
}

std::string ControlsForm() {
  return ScreenForm(R"(    object Panel1: TSimPanel
      Left = 10
      Top = 10
      Width = 125
      Height = 41
      ColorIndex = 4
      Border = [sbLeft, sbBottom]
    end
    object Box: TSimPanel
      Left = 150
      Top = 10
      Width = 6
      Height = 5
      ColorIndex = 9
      Border = [sbLeft, sbTop, sbRight, sbBottom]
    end
    object Clear: TSimPanel
      Left = 170
      Top = 10
      Width = 6
      Height = 5
      Transparent = True
      Border = [sbTop, sbRight]
    end
    object L: TSimLabel
      Left = 200
      Top = 10
      Width = 100
      Height = 40
      ColorIndex = 1
      Layout = [sclCenter, sclVCenter]
      Caption = 'AB'
    end
    object Logo: TSimImage
      Left = 10
      Top = 110
      Width = 97
      Height = 33
      BmpIndex = 0
    end
    object Vol: TSimImage
      Left = 120
      Top = 110
      Width = 128
      Height = 40
      ColorIndex = 9
      BmpIndex = 1
    end
    object Framed: TSimImage
      Left = 260
      Top = 110
      Width = 130
      Height = 42
      BmpIndex = 1
    end
    object NoPic: TSimImage
      Left = 10
      Top = 160
      Width = 20
      Height = 20
      ColorIndex = 9
    end
    object TrPic: TSimImage
      Left = 40
      Top = 160
      Width = 20
      Height = 20
      ColorIndex = 9
      BmpIndex = 2
    end
    object TrCtl: TSimImage
      Left = 70
      Top = 160
      Width = 20
      Height = 20
      ColorIndex = 9
      BmpIndex = 2
      Transparent = True
    end
    object Missing: TSimImage
      Left = 100
      Top = 160
      Width = 20
      Height = 20
      ColorIndex = 9
      BmpIndex = 20
    end
    object Shaped: TSimImage
      Left = 130
      Top = 160
      Width = 30
      Height = 20
      ColorIndex = 4
      Shapes.Items = )" + ShapesItems({"FillRect 9, 0, 0, 10, 10"}) + R"(
    end
)");
}

struct Paint : SimControlsTest {
  void SetUp() override {
    SimControlsTest::SetUp();
    Read(ControlsForm());
    SetTableBitmap(0, 122, 44, clBlue, clBlue);
    // The logo's last column is red: a stretched copy ends with it.
    TBitmap& logo = Screen().Bitmaps().Items(0).Bitmap();
    for (int y = 0; y < 44; ++y) logo.Canvas().SetPixel(121, y, clRed);
    SetTableBitmap(1, 128, 40, clLime, clRed);
    SetTableBitmap(2, 20, 20, kSimTransparentColor, clBlue, true);
    // The image control publishes no border; its descendants (the touch keys) set one.
    Get<TSimImage>("Framed").SetBorder({sbLeft, sbTop, sbRight, sbBottom});
    Screen().Invalidate();
    h.Turn();
  }
  std::string Row(int y, int x0, int x1) { return ScreenRow(h, y, x0, x1, Key); }
  std::string Column(int x, int y0, int y1) { return ScreenColumn(h, x, y0, y1, Key); }
  // Paints white over a control's area straight on the screen surface.
  void Scribble(const TControl& c) {
    TCanvas& s = h.Desktop().Framebuffer().Canvas();
    s.Brush.Color = clWhite;
    s.FillRect(c.BoundsRect());
  }
};

TEST_F(Paint, ALeftAndBottomBorderDrawsOneColumnAndOneRow) {
  // 125 x 41 at (10, 10): column x = 0 for y 0..40, row y = 40 for x 0..124, fill x 1..124,
  // y 0..39, nothing outside.
  EXPECT_EQ(Column(10, 9, 52), "." + std::string(41, '#') + ".");
  EXPECT_EQ(Row(50, 9, 136), "." + std::string(125, '#') + ".");
  EXPECT_EQ(Row(10, 9, 136), ".#" + std::string(124, 'o') + ".");
  EXPECT_EQ(Row(49, 9, 136), ".#" + std::string(124, 'o') + ".");
  EXPECT_EQ(Column(134, 9, 52), "." + std::string(40, 'o') + "#.");
  Save("simcontrols_paint");
}

TEST_F(Paint, FourSidesFrameTheFillAndATransparentPanelFillsNothing) {
  EXPECT_EQ(Row(10, 149, 157), ".######.");
  EXPECT_EQ(Row(11, 149, 157), ".#rrrr#.");
  EXPECT_EQ(Row(13, 149, 157), ".#rrrr#.");
  EXPECT_EQ(Row(14, 149, 157), ".######.");
  EXPECT_EQ(Row(10, 169, 177), ".######.");
  EXPECT_EQ(Row(11, 169, 177), "......#.");
  EXPECT_EQ(Row(14, 169, 177), "......#.");
}

TEST_F(Paint, ALabelDrawsItsTextInItsFontOverItsFill) {
  // "AB" in the test font (em 20: two boxes of 9 x 15 px, 10 apart), centred in 100 x 40 on
  // white (the line is centred by its em height: its ink starts 15 px down).
  EXPECT_EQ(Row(30, 200, 300), std::string(40, 'w') + std::string(9, '#') + "w" + std::string(9, '#') +
                                   std::string(41, 'w'));
  EXPECT_EQ(Column(245, 10, 50), std::string(15, 'w') + std::string(15, '#') + std::string(10, 'w'));
  Get<TSimLabel>("L").SetText("A");
  h.Turn();
  EXPECT_EQ(Row(30, 200, 300), std::string(45, 'w') + std::string(9, '#') + std::string(46, 'w'));
}

TEST_F(Paint, APictureOfTheInsidesSizeIsDrawnAsItIsAndAnyOtherIsStretched) {
  // The 122 x 44 logo in 97 x 33: its red last column lands on the control's last column.
  EXPECT_EQ(Row(110, 9, 108), "." + std::string(96, 'b') + "r.");
  EXPECT_EQ(Row(142, 9, 108), "." + std::string(96, 'b') + "r.");
  EXPECT_EQ(Key(ScreenPixel(h, 10, 143)), '.');
  // 128 x 40 in 128 x 40: the red corner at the top-left, no fill (the picture is opaque).
  EXPECT_EQ(Row(110, 119, 249), ".r" + std::string(127, 'g') + ".");
  EXPECT_EQ(Row(149, 119, 249), "." + std::string(128, 'g') + ".");
  // Inside a full border (128 x 40 inside 130 x 42) it is drawn unscaled at (1, 1).
  EXPECT_EQ(Row(110, 259, 391), "." + std::string(130, '#') + ".");
  EXPECT_EQ(Row(111, 259, 391), ".#r" + std::string(127, 'g') + "#.");
  EXPECT_EQ(Row(150, 259, 391), ".#" + std::string(128, 'g') + "#.");
}

TEST_F(Paint, TheBackgroundIsFilledWithoutAPictureOrUnderATransparentOne) {
  EXPECT_EQ(Row(165, 9, 31), "." + std::string(20, 'r') + ".");             // no picture
  EXPECT_EQ(Row(160, 39, 61), ".b" + std::string(19, 'r') + ".");           // transparent picture
  EXPECT_EQ(Row(160, 69, 91), ".b" + std::string(19, '.') + ".");           // transparent control
  EXPECT_EQ(Row(165, 99, 121), "." + std::string(20, 'r') + ".");           // index outside the table
  EXPECT_EQ(Row(165, 129, 161), "." + std::string(10, 'r') + std::string(20, 'o') + ".");  // the shape
}

TEST_F(Paint, AnImageDrawsBorderFillAndPictureOnlyOnAFullPaint) {
  auto& noPic = Get<TSimImage>("NoPic");
  noPic.SetColor(clBlue);
  noPic.Redraw(2);  // bit 0 clear
  EXPECT_EQ(Key(ScreenPixel(h, 15, 165)), 'r');
  noPic.Redraw(1);
  EXPECT_EQ(Key(ScreenPixel(h, 15, 165)), 'b');
  // The shapes are painted on every paint.
  auto& shaped = Get<TSimImage>("Shaped");
  Scribble(shaped);
  shaped.Redraw(2);
  EXPECT_EQ(Row(165, 129, 161), "." + std::string(10, 'r') + std::string(20, 'w') + ".");
  shaped.Redraw(1);
  EXPECT_EQ(Row(165, 129, 161), "." + std::string(10, 'r') + std::string(20, 'o') + ".");
}

TEST_F(Paint, APanelFillsOnEveryPaint) {
  auto& box = Get<TSimPanel>("Box");
  Scribble(box);
  box.Redraw(2);
  EXPECT_EQ(Row(11, 149, 157), ".#rrrr#.");
  EXPECT_EQ(Row(10, 149, 157), ".######.");
}

TEST_F(Paint, FillInteriorLeavesTheBorderedSides) {
  auto& box = Get<TSimPanel>("Box");
  Scribble(box);
  box.FillInterior();  // straight onto the screen, outside a paint
  EXPECT_EQ(Row(10, 149, 157), ".wwwwww.");
  EXPECT_EQ(Row(11, 149, 157), ".wrrrrw.");
  EXPECT_EQ(Row(14, 149, 157), ".wwwwww.");
}

TEST_F(Paint, ANewBitmapIndexRepaintsAtOnce) {
  Get<TSimImage>("NoPic").SetBmpIndex(2);
  EXPECT_EQ(Row(160, 9, 31), ".b" + std::string(19, 'r') + ".");
  Get<TSimImage>("NoPic").SetBmpIndex(-1);
  EXPECT_EQ(Row(160, 9, 31), "." + std::string(20, 'r') + ".");
}

}  // namespace
}  // namespace kittest
