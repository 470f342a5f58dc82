// The screen's pages of the settings pages and the mode keys' configuration, from power-on on the program harness.
#include <gtest/gtest.h>

#include "tests/frontpanel/FrameFixture.h"

namespace frontpanel::testing {
namespace {

class SettingsPages : public FrameTest {};

TEST_F(SettingsPages, Smoke) {
  ToVentilation();
  Ticks(2);
  EXPECT_EQ(Page(), 8);
  Save("settings_smoke");
}

}  // namespace
}  // namespace frontpanel::testing
