// Real fonts through FreeType and fontconfig; the numbers depend on the installed fonts, so
// only the rules are pinned here, never pixel positions.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

#include "GridCanvas.h"
#include "platform/gfx/FontFace.h"
#include "platform/gfx/FontManager.h"

using namespace gfxtest;
namespace fs = std::filesystem;

namespace {
std::string FamilyOf(TCanvas& c, const char* name, int32_t height = -13) {
  c.Font.SetName(name);
  c.Font.SetHeight(height);
  return c.Face().FamilyName();
}
const char* kDejaVu = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
}  // namespace

TEST(Fonts, TrueTypeMetricsFollowTheEmRule) {
  TCanvas c;
  c.Font.SetName("Arial Rounded WT SC");
  for (int32_t h : {-11, -13, -21, -25, -39, -43}) {
    c.Font.SetHeight(h);
    for (bool bold : {false, true}) {
      c.Font.SetStyle(bold ? TFontStyles{TFontStyle::fsBold} : TFontStyles{});
      const TTextMetric m = c.GetTextMetrics();
      EXPECT_EQ(m.tmHeight, m.tmAscent + m.tmDescent) << h;
      EXPECT_EQ(m.tmHeight - m.tmInternalLeading, -h) << h;
      EXPECT_GT(m.tmAveCharWidth, 0);
      EXPECT_GT(m.tmDescent, 0);
      EXPECT_EQ(c.TextHeight("Ag"), m.tmHeight);
      EXPECT_GT(c.TextWidth("WWW"), c.TextWidth("iii"));
    }
  }
  c.Font.SetHeight(20);  // positive: the cell height
  c.Font.SetStyle({});
  EXPECT_EQ(c.GetTextMetrics().tmHeight, 20);
}

TEST(Fonts, AFontAskingForItsTypographicMetricsGetsThem) {
  // Quicksand asks for them (1000 / -250 of 1000 units, no gap; its Windows metrics are 1183 /
  // 303); DejaVu Sans does not (1901 / 483 of 2048 units).
  struct Case {
    const char* file;
    int32_t ascent, descent;
  } cases[] = {{"/usr/share/fonts/truetype/quicksand/Quicksand-Medium.ttf", 15, 4}, {kDejaVu, 14, 4}};
  for (const Case& k : cases) {
    if (!fs::exists(k.file)) continue;
    TFontManager::Instance().AddFontFile(k.file, {"Metrics Probe"});
    TCanvas c;
    c.Font.SetName("Metrics Probe");
    c.Font.SetHeight(-15);
    const TTextMetric m = c.GetTextMetrics();
    EXPECT_EQ(m.tmAscent, k.ascent) << k.file;
    EXPECT_EQ(m.tmDescent, k.descent) << k.file;
    EXPECT_EQ(m.tmHeight - m.tmInternalLeading, 15) << k.file;
    EXPECT_EQ(m.tmExternalLeading, 0) << k.file;
    TFontManager::Instance().RemoveFontFile(k.file);
  }
}

// A registration may give a face the line of the face it stands in for: the display font
// keeps the rounded sans' 0.905 em above and 0.212 em below the baseline, so that two lines of
// the status bar's 11 px fit its 26 px (12 px a line, not 14).
TEST(Fonts, ARegisteredLineReplacesTheFilesAscentOrDescent) {
  const char* quicksand = "/usr/share/fonts/truetype/quicksand/Quicksand-Medium.ttf";
  if (!fs::exists(quicksand)) GTEST_SKIP() << "no Quicksand installed";
  struct Case {
    TFontLineOverride line;
    int32_t height, ascent, descent;
  } cases[] = {{TFontManager::kDisplayFontLine, -11, 10, 2},
               {TFontManager::kDisplayFontLine, -15, 14, 3},
               {{0, 0}, -11, 11, 3},
               {{800, 0}, -15, 12, 4}};
  for (const Case& k : cases) {
    TFontManager::Instance().AddFontFile(quicksand, {"Line Probe"}, k.line);
    TCanvas c;
    c.Font.SetName("Line Probe");
    c.Font.SetHeight(k.height);
    const TTextMetric m = c.GetTextMetrics();
    EXPECT_EQ(m.tmAscent, k.ascent) << k.line.ascent << " at " << k.height;
    EXPECT_EQ(m.tmDescent, k.descent) << k.line.ascent << " at " << k.height;
    EXPECT_EQ(m.tmHeight, m.tmAscent + m.tmDescent);
    EXPECT_EQ(m.tmExternalLeading, 0) << "the file's own gap";
    TFontManager::Instance().RemoveFontFile(quicksand);
  }
}

TEST(Fonts, ScreenFamiliesMapToInstalledSansFaces) {
  TCanvas c;
  const std::string sans = FamilyOf(c, "Arial");
  EXPECT_TRUE(sans == "Liberation Sans" || sans == "DejaVu Sans") << sans;
  EXPECT_EQ(FamilyOf(c, "Arial Rounded WT SC"), sans);
  EXPECT_EQ(FamilyOf(c, "Velmora"), sans);
  EXPECT_EQ(FamilyOf(c, "DejaVu Sans"), "DejaVu Sans");  // an installed family is used as it is
}

TEST(Fonts, MissingFontFallsBackSilently) {
  TCanvas c;
  const std::string family = FamilyOf(c, "No Such Font At All", -17);
  EXPECT_FALSE(family.empty());
  const TTextMetric m = c.GetTextMetrics();
  EXPECT_EQ(m.tmHeight - m.tmInternalLeading, 17);
  EXPECT_GT(c.TextWidth("abc"), 0);
}

TEST(Fonts, DisplayFontBesideTheProgramIsUsedFirst) {
  if (!fs::exists(kDejaVu)) GTEST_SKIP() << "no DejaVu Sans installed";
  const fs::path dir = fs::temp_directory_path() / ("kaveo-gfx-font-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  TFontManager& fonts = TFontManager::Instance();
  EXPECT_FALSE(fonts.AddDisplayFont(dir.string()));  // absent: nothing, no error
  fs::copy_file(kDejaVu, dir / "arialrd_s.ttf", fs::copy_options::overwrite_existing);  // other case
  TCanvas c;
  c.Font.SetName("Liberation Serif");  // differs from the display font before and after
  (void)c.Face();
  ASSERT_TRUE(fonts.AddDisplayFont(dir.string()));
  EXPECT_EQ(FamilyOf(c, "Arial Rounded WT SC"), "DejaVu Sans");
  EXPECT_EQ(FamilyOf(c, "arial rounded wt sc", -25), "DejaVu Sans");
  fonts.RemoveFontFile((dir / "arialrd_s.ttf").string());
  EXPECT_NE(FamilyOf(c, "Arial Rounded WT SC"), "");
  fs::remove_all(dir);
}

TEST(Fonts, RenderedTextStaysNearItsCell) {
  GridCanvas g(60, 20);
  TCanvas& c = g.C();
  c.Font.SetName("Arial");
  c.Font.SetHeight(-13);
  c.Font.SetColor(clBlack);
  c.Brush.Style = TBrushStyle::bsClear;
  c.TextOut(2, 2, "Hello");
  const int w = c.TextWidth("Hello"), h = c.TextHeight("Hello");
  int dark = 0;
  for (int y = 0; y < 20; ++y)
    for (int x = 0; x < 60; ++x) {
      if (g.At(x, y) == kPaper) continue;
      ++dark;
      EXPECT_TRUE(Rect(1, 2, 2 + w + 1, 2 + h).Contains(Point(x, y))) << x << "," << y;
    }
  EXPECT_GT(dark, 20);
  EXPECT_TRUE(g.SentinelIntact());
}
