// The patient panel's picture: the frame, the title strip with its caption, the close button,
// the white group boxes on the panel's grey; saved as PNG to be looked at.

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

}  // namespace
}  // namespace frontpaneltest
