// The patient panel's picture: the frame, the title strip with its caption, the close button,
// the white group boxes on the panel's grey; saved as PNG to be looked at.

#include "simdevice/SimImageButton.h"
#include "tests/frontpanel/PatientPanelFixture.h"

namespace frontpaneltest {
namespace {

TEST_F(PatientPanelTest, PaintsFrameTitleStripAndCloseButton) {
  h.Turn();
  h.SavePng(::testing::TempDir() + "patient_panel.png");
  const int32_t x0 = kPanelLeft, y0 = kPanelTop;
  const int32_t w = panel->ClientWidth(), hgt = panel->ClientHeight();
  const TColor frame = RGB(102, 102, 102);
  EXPECT_EQ(h.Pixel(x0, y0 + 50), frame);
  EXPECT_EQ(h.Pixel(x0 + w - 1, y0 + 50), frame);
  EXPECT_EQ(h.Pixel(x0 + 200, y0), frame);
  EXPECT_EQ(h.Pixel(x0 + 200, y0 + hgt - 1), frame);
  EXPECT_EQ(h.Pixel(x0 + 1, y0 + 1), RGB(120, 175, 230));          // the strip's first pixel
  EXPECT_EQ(h.Pixel(x0 + w - 23, y0 + 19), RGB(120, 175, 230));   // and its last
  EXPECT_EQ(h.Pixel(x0 + 200, y0 + 20), RGB(242, 242, 242));      // the panel's grey below it
  EXPECT_EQ(h.Pixel(x0 + 1, y0 + 21), RGB(242, 242, 242));
  EXPECT_EQ(h.Pixel(x0 + 60, y0 + hgt - 10), RGB(242, 242, 242));
  EXPECT_EQ(h.Pixel(x0 + 350 + 100, y0 + 24 + 120), clWhite);     // inside the tube box
  EXPECT_EQ(h.Pixel(x0 + w - 1, y0 + hgt), clWhite);              // the main window outside
}

TEST_F(PatientPanelTest, PaintsTheChoicesAndHidesTheDiseasesForChildren) {
  h.ClickControl(*panel->SickCOPD);
  h.ClickControl(*panel->chbTrachTube);
  const TPoint close = THarness::CentreOf(*panel->SimImageButton1);
  h.MoveTo(close.X, close.Y);
  h.Turn();
  h.SavePng(::testing::TempDir() + "patient_panel_copd.png");
  const TPoint dot = panel->SickCOPD->WindowOrigin();
  const TColor green = RGB(0, 128, 0);
  EXPECT_EQ(h.Pixel(dot.X + 6, dot.Y + 8), green);  // the chosen disease's dot
  const TPoint none = panel->SickNorm->WindowOrigin();
  EXPECT_NE(h.Pixel(none.X + 6, none.Y + 8), green);

  Model().SetSetting(VS_PatientMode, 1);
  h.MoveTo(700, 500);
  h.Turn();
  h.SavePng(::testing::TempDir() + "patient_panel_paed.png");
  // The disease box is gone: the panel's grey shows where it was.
  EXPECT_EQ(h.Pixel(kPanelLeft + 207 + 60, kPanelTop + 72 + 50), RGB(242, 242, 242));
}

}  // namespace
}  // namespace frontpaneltest
