// The display font beside the program: registered when it is there, the system's sans when not.

#include "frontpanel/DisplayFont.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "platform/gfx/Canvas.h"
#include "platform/gfx/FontFace.h"
#include "platform/gfx/FontManager.h"

namespace frontpanel {
namespace {

namespace fs = std::filesystem;

// Checks which typeface a canvas finds for the screen's font name while the display font is
// registered and while it is not. FamilyOf passes nothing but the name, so its answer depends on
// registration state shared by the whole process. A test that registers the font therefore has to
// unregister it before it ends, or later lookups would still find it.
std::string FamilyOf(const std::string& name) {
  platform::TCanvas c;
  c.Font.SetName(name);
  c.Font.SetHeight(-15);
  return c.Face().FamilyName();
}

constexpr const char* kScreenFont = "Arial Rounded WT SC";

TEST(DisplayFont, TheBuildPutsTheRoundedSansBesideTheProgram) {
  if (std::string(KAVEO_DISPLAY_FONT_SOURCE).empty())
    GTEST_SKIP() << "the display font is not installed (tools/install-deps.sh installs it)";
  const fs::path folder = KAVEO_PROGRAM_FOLDER;
  EXPECT_EQ(platform::TFontManager::DisplayFontFile(folder.string()), (folder / "Arialrd_s.TTF").string());
  EXPECT_TRUE(fs::exists(folder / "Arialrd_s.LICENSE.txt"));
  ASSERT_TRUE(RegisterDisplayFont(folder.string()));
  // Only the first nine letters, the length of "Quicksand", are compared, so a family name with a
  // style word after it passes too.
  EXPECT_EQ(FamilyOf(kScreenFont).substr(0, 9), "Quicksand");
  UnregisterDisplayFont();
}

TEST(DisplayFont, WithoutTheFileTheScreenTakesTheSystemsSansAndNothingFails) {
  // The process id in the name keeps test runs at the same time out of each other's folder.
  const fs::path empty = fs::path(::testing::TempDir()) / ("kaveo-nofont-" + std::to_string(::getpid()));
  fs::create_directories(empty);
  EXPECT_FALSE(RegisterDisplayFont(empty.string()));
  EXPECT_EQ(DisplayFontPath(), "");
  EXPECT_NE(FamilyOf(kScreenFont), "");
  UnregisterDisplayFont();  // nothing registered: nothing happens
  fs::remove_all(empty);
}

TEST(DisplayFont, UnregisteringGivesTheScreenItsFallbackAgain) {
  if (std::string(KAVEO_DISPLAY_FONT_SOURCE).empty()) GTEST_SKIP() << "the display font is not installed";
  // The fallback differs from system to system, so the test compares with the family found before
  // registering, not with a fixed name.
  const std::string before = FamilyOf(kScreenFont);
  ASSERT_TRUE(RegisterDisplayFont(KAVEO_PROGRAM_FOLDER));
  EXPECT_EQ(FamilyOf(kScreenFont).substr(0, 9), "Quicksand");
  UnregisterDisplayFont();
  EXPECT_EQ(DisplayFontPath(), "");
  EXPECT_EQ(FamilyOf(kScreenFont), before);
}

}  // namespace
}  // namespace frontpanel
