// The screen control base: colour and font by index with their fall-backs, the look-ups of
// rich text and shapes, the font-name rules, scaling, and the paint-flag protocol with
// deferred repainting.

#include <filesystem>

#include "platform/core/StringList.h"
#include "platform/gfx/PngCodec.h"
#include "simdevice/Shapes.h"
#include "simdevice/SimColors.h"
#include "simdevice/SimFonts.h"
#include "simdevice/SimUpdateScope.h"
#include "tests/simdevice/KitFixture.h"

namespace kittest {
namespace {

// P at 20, 20 (60 x 40, colour 4) with Above overlapping it; T transparent over P; Q on page 1
// (not showing); N with font 2 and a marked-up text; Sub with a control of colour 6.
std::string ControlsForm(const std::string& formExtra = "", const std::string& screenExtra = "") {
  return FormHead(320, 240) + formExtra + R"(  object Screen: TSimPageManager
    Left = 0
    Top = 0
    Width = 300
    Height = 200
    ColorIndex = 2
    ActivePageIndex = 0
    Pages = <
      item
        Name = 'Start'
      end
      item
        Name = 'Standard'
      end>
)" + DeviceTables() + screenExtra + R"(    object P: TProbe
      Left = 20
      Top = 20
      Width = 60
      Height = 40
      ColorIndex = 4
    end
    object Above: TProbe
      Left = 60
      Top = 40
      Width = 40
      Height = 40
      ColorIndex = 9
    end
    object T: TProbe
      Left = 10
      Top = 30
      Width = 20
      Height = 20
      Transparent = True
    end
    object Q: TProbe
      Left = 120
      Top = 20
      Width = 40
      Height = 40
      Pages.Items = {0100000001000000}
    end
    object N: TProbe
      Left = 120
      Top = 80
      Width = 170
      Height = 40
      ColorIndex = 1
      FontIndex = 2
      Strings.Strings = (
        'Ag {\cf9 AL}\bmres0 ')
    end
    object Sub: TSimSubPageManager
      Left = 0
      Top = 130
      Width = 300
      Height = 70
      ColorIndex = 3
      object S: TProbe
        Left = 10
        Top = 10
        Width = 40
        Height = 40
        ColorIndex = 6
        FontIndex = 4
      end
    end
  end
end
)";
}

TColor FramePixel(testsupport::THarness& h, int x, int y) {
  return PixelToRGB(h.Desktop().Framebuffer().ScanLine(y)[x]);
}

struct Controls : KitTest {
  void SetUp() override {
    KitTest::SetUp();
    Read(ControlsForm());
    Screen().Bitmaps().Add().SetName("sym-check-OK");
    TBitmap check(12, 11);
    check.Canvas().Brush.Color = clLime;
    check.Canvas().FillRect(Rect(0, 0, 12, 11));
    Screen().Bitmaps().Items(0).SetBitmap(check);
    for (const char* n : {"P", "Above", "T", "Q", "N", "S"}) P(n).paints = 0, P(n).paintFlags.clear();
  }
  TSimPageManager& Screen() { return Get<TSimPageManager>("Screen"); }
};

// --- colour and font by index --------------------------------------------------------------

TEST_F(Controls, IndexesTakeTheirTableEntries) {
  EXPECT_EQ(P("P").Color(), static_cast<TColor>(16770752));
  EXPECT_EQ(P("P").ColorIndex(), 4);
  EXPECT_EQ(Screen().Color(), static_cast<TColor>(14671839));
  EXPECT_EQ(P("N").Font().Height(), -25);
  EXPECT_EQ(P("N").Font().Color(), clBlue);  // font 2 names colour 5
  EXPECT_EQ(P("S").Font().Color(), static_cast<TColor>(13353512));
  EXPECT_EQ(P("S").Color(), static_cast<TColor>(11927296));  // through the sub-manager
  EXPECT_TRUE(P("N").IsFontIndexStored());
  EXPECT_FALSE(P("N").IsFontStored());
  EXPECT_TRUE(P("P").IsColorIndexStored());
}

TEST_F(Controls, AnIndexOutsideTheTableResetsToMinusOne) {
  TProbe& p = P("P");
  p.SetColorIndex(20);
  EXPECT_EQ(p.ColorIndex(), -1);
  EXPECT_EQ(p.Color(), static_cast<TColor>(16770752));  // unchanged
  EXPECT_TRUE(p.IsColorStored());
  p.SetFontIndex(5);
  EXPECT_EQ(p.FontIndex(), -1);
  auto lone = CreateUnowned<TProbe>();  // no manager, no tables
  lone->SetColorIndex(0);
  lone->SetFontIndex(0);
  EXPECT_EQ(lone->ColorIndex(), -1);
  EXPECT_EQ(lone->FontIndex(), -1);
}

TEST_F(Controls, SettingFontOrColorDropsTheIndex) {
  TProbe& n = P("N");
  TFont f = n.Font();
  f.SetHeight(-30);
  n.SetFont(f);
  EXPECT_EQ(n.FontIndex(), -1);
  EXPECT_TRUE(n.IsFontStored());
  EXPECT_FALSE(n.IsFontIndexStored());
  n.SetColor(clRed);
  EXPECT_EQ(n.ColorIndex(), -1);
  Screen().SetColor(clRed);
  EXPECT_EQ(Screen().ColorIndex(), -1);
}

TEST_F(Controls, TheColourChannelReColoursEveryIndexedControlOnNestedManagersToo) {
  L().clear();
  Screen().SetColorChannel(ciNight);  // every night colour is grey
  EXPECT_EQ(P("P").Color(), clGray);
  EXPECT_EQ(P("S").Color(), clGray);
  EXPECT_EQ(P("N").Font().Color(), clGray);
  EXPECT_EQ(Get<TSimSubPageManager>("Sub").Color(), clGray);
  EXPECT_EQ(Screen().Color(), clGray);
  EXPECT_EQ(P("T").Color(), clWindow);  // no index: untouched
  EXPECT_EQ(std::count(L().begin(), L().end(), "S:colours"), 1);
  Screen().SetColorChannel(ciNight);
  EXPECT_EQ(std::count(L().begin(), L().end(), "S:colours"), 1);  // the same channel: nothing
  // One entry's colour changes nothing until the next announcement.
  Screen().Colors().Items(4).SetColorNight(clRed);
  EXPECT_EQ(P("P").Color(), clGray);
  Screen().SetColorChannel(ciDay);
  Screen().SetColorChannel(ciNight);
  EXPECT_EQ(P("P").Color(), clRed);
  h.Turn();
  EXPECT_EQ(h.Pixel(200, 10), clGray);  // the screen's background
  EXPECT_EQ(h.Pixel(40, 30), clRed);
}

// --- look-ups --------------------------------------------------------------------------------

TEST_F(Controls, LookUpsFallBackToTheControlsOwn) {
  TProbe& p = P("P");
  EXPECT_EQ(p.GetColor(9), clRed);
  EXPECT_EQ(p.GetColor(11), p.Color());
  EXPECT_EQ(p.GetColor(-1), p.Color());
  TSimFont& entry = Screen().Fonts().Items(4);
  EXPECT_EQ(&p.GetFont(4), &entry.Font());
  EXPECT_EQ(p.GetFont(4).Color(), static_cast<TColor>(13353512));
  EXPECT_EQ(&p.GetFont(5), &p.Font());
  EXPECT_EQ(&p.GetFont(-1), &p.Font());
  EXPECT_EQ(p.GetBitmap(0).Width(), 12);
  EXPECT_EQ(&p.GetBitmap(1), FallbackBitmap());
  EXPECT_EQ(&p.GetBitmap(-1), FallbackBitmap());
  auto lone = CreateUnowned<TProbe>();
  EXPECT_EQ(&lone->GetBitmap(0), FallbackBitmap());
  EXPECT_EQ(lone->GetColor(0), lone->Color());
  EXPECT_EQ(&lone->GetFont(0), &lone->Font());
}

TEST_F(Controls, FontNamesFollowTheManagerOrTheControlsOwnRule) {
  const std::string first = "Arial Rounded WT SC", second = "Velmora";
  auto name = [](const TSimGraphicControl& c, int32_t i) {
    std::string n;
    c.GetFontName(i, n);
    return n;
  };
  // On a manager (also through a sub-manager): the first name up to index 1.
  for (const char* c : {"P", "S"}) {
    EXPECT_EQ(name(P(c), 0), first) << c;
    EXPECT_EQ(name(P(c), 1), first) << c;
    EXPECT_EQ(name(P(c), 2), second) << c;
  }
  Screen().FontNames().Add("zero");
  Screen().FontNames().Add("one");
  Screen().FontNames().Add("two");
  EXPECT_EQ(name(P("S"), 0), first);
  EXPECT_EQ(name(P("S"), 1), "one");
  EXPECT_EQ(name(P("S"), 2), "two");
  EXPECT_EQ(name(P("S"), 3), second);
  // Without a manager: the first name only up to index 0.
  auto lone = CreateUnowned<TProbe>();
  EXPECT_EQ(name(*lone, 0), first);
  EXPECT_EQ(name(*lone, 1), second);
  // A sub-manager without a parent has no tables and the managers' rule.
  auto orphan = CreateUnowned<TSimSubPageManager>();
  std::string n;
  orphan->GetFontName(1, n);
  EXPECT_EQ(n, first);
  orphan->GetFontName(2, n);
  EXPECT_EQ(n, second);
  EXPECT_EQ(orphan->GetColors(), nullptr);
  EXPECT_EQ(orphan->GetFonts(), nullptr);
  EXPECT_EQ(orphan->GetBitmaps(), nullptr);
}

TEST_F(Controls, MarkupDrawsWithTheControlsLookUps) {
  // "Ag {\cf9 AL}\bmres0 " in font 2 (test font, em 25): the colour word takes table colour 9,
  // the bitmap word table bitmap 0.
  TProbe& n = P("N");
  n.Redraw(0);
  h.Turn();
  const TPoint o = n.WindowOrigin();
  bool red = false, lime = false, blue = false;
  for (int y = o.Y; y < o.Y + n.Height(); ++y)
    for (int x = o.X; x < o.X + n.Width(); ++x) {
      const TColor c = h.Pixel(x, y);
      red |= c == clRed;
      lime |= c == clLime;
      blue |= c == clBlue;
    }
  EXPECT_TRUE(red);
  EXPECT_TRUE(lime);
  EXPECT_TRUE(blue);
}

TEST_F(Controls, ShapesPaintWithTheControlsLookUps) {
  TStringList lines;
  lines.Add("FillRect 9, 0, 0, 4, 4");  // colour 9 of the screen: red
  lines.Add("Bitmap 0, 4, 0");          // bitmap 0 of the screen: lime
  TShapes shapes;
  shapes.Assign(lines);
  TBitmap surface(20, 12);
  shapes.Paint(surface.Canvas(), nullptr, nullptr, P("P").ShapeLookups());
  EXPECT_EQ(surface.Canvas().Pixel(1, 1), clRed);
  EXPECT_EQ(surface.Canvas().Pixel(6, 2), clLime);
}

// --- scaling ---------------------------------------------------------------------------------

TEST_F(KitTest, ScalingScalesTheFontTableFirstWithTheRounding) {
  Read(ControlsForm("  PixelsPerInch = 120\n"));  // designed at 120, shown at 96: 4 / 5
  auto& screen = Get<TSimPageManager>("Screen");
  std::vector<int32_t> heights;
  for (int i = 0; i < screen.Fonts().Count(); ++i) heights.push_back(screen.Fonts().Items(i).Font().Height());
  EXPECT_EQ(heights, (std::vector<int32_t>{-9, -10, -20, -12, -10}));  // -8.8, -10.4, -20, -12, -10.4
  TProbe& n = P("N");
  EXPECT_EQ(n.FontIndex(), 2);  // keeps its index and takes the scaled font
  EXPECT_EQ(n.Font().Height(), -20);
  TProbe& p = P("P");  // 20, 20, 60 x 40: the edges are scaled, 16 .. 64 and 16 .. 48
  EXPECT_EQ(p.BoundsRect(), Rect(16, 16, 64, 48));
  TProbe& above = P("Above");  // 60 .. 100 x 40 .. 80
  EXPECT_EQ(above.BoundsRect(), Rect(48, 32, 80, 64));

  screen.SetDevScaleBy("3,2");
  EXPECT_EQ(screen.Fonts().Items(0).Font().Height(), -14);  // -13.5, halves away from zero
  EXPECT_EQ(p.BoundsRect(), Rect(24, 24, 96, 72));
  for (const char* bad : {"3", "0,2", "2,2", "-3,2", "3,x", ""}) {
    screen.SetDevScaleBy(bad);
    EXPECT_EQ(p.Width(), 72) << bad;
  }
}

// --- deferred repainting ---------------------------------------------------------------------

TEST_F(Controls, RedrawPaintsAtOnceWithItsFlagsAndTheControlsAbove) {
  TProbe& p = P("P");
  p.Redraw(4);
  EXPECT_EQ(p.paintFlags, (std::vector<int32_t>{4}));
  EXPECT_EQ(P("Above").paints, 1);  // above the opaque control
  EXPECT_EQ(P("Q").paints, 0);
  EXPECT_EQ(p.PaintFlags(), 0);
  p.Redraw(0);  // nobody asked for flags: all of them
  EXPECT_EQ(p.paintFlags.back(), -1);
  EXPECT_EQ(p.PaintFlags(), 0);
  // A transparent control repaints through its parent's area: what lies beneath paints too.
  p.paints = 0;
  P("T").paintFlags.clear();
  P("T").Redraw(1);
  EXPECT_EQ(P("T").paintFlags, (std::vector<int32_t>{1}));
  EXPECT_EQ(p.paints, 1);
  EXPECT_EQ(p.paintFlags.back(), -1);
}

TEST_F(Controls, BracketsCollectFlagsAndPaintOnce) {
  TProbe& p = P("P");
  p.BeginUpdate();
  p.BeginUpdate();
  for (int32_t f : {1, 2, 4}) p.Redraw(f);
  EXPECT_TRUE(p.RedrawPending());
  EXPECT_EQ(p.PaintFlags(), 7);
  p.EndUpdate(false);
  EXPECT_EQ(p.paints, 0);  // only the outermost bracket paints
  p.EndUpdate(false);
  EXPECT_EQ(p.paintFlags, (std::vector<int32_t>{7}));
  EXPECT_FALSE(p.RedrawPending());
  EXPECT_EQ(p.PaintFlags(), 0);

  p.BeginUpdate();
  p.EndUpdate(false);  // nothing asked
  EXPECT_EQ(p.paints, 1);
  p.BeginUpdate();
  p.EndUpdate(true);
  EXPECT_EQ(p.paintFlags.back(), -1);
  p.EndUpdate(true);  // no bracket open: still paints
  EXPECT_EQ(p.paints, 3);
  EXPECT_EQ(p.UpdateCount(), 0);
}

TEST_F(Controls, AWindowSystemPaintRunsWithEveryFlag) {
  TProbe& p = P("P");
  p.Invalidate();
  h.Turn();
  EXPECT_EQ(p.paintFlags, (std::vector<int32_t>{-1}));
  EXPECT_EQ(p.PaintFlags(), 0);
}

TEST_F(Controls, AFailingPaintStillResetsTheFlags) {
  TProbe& p = P("P");
  p.onPaint = [](TProbe&) { throw std::runtime_error("paint failed"); };
  p.Redraw(2);
  EXPECT_EQ(p.PaintFlags(), 0);
  ASSERT_EQ(h.ErrorBoxes().size(), 1u);
  EXPECT_NE(h.ErrorBoxes()[0].find("paint failed"), std::string::npos);
  p.onPaint = nullptr;
  p.Redraw(8);
  EXPECT_EQ(p.paintFlags.back(), 8);
}

TEST_F(Controls, AnUpdateScopeClosesWhenAHandlerThrows) {
  TProbe& p = P("P");
  try {
    TSimUpdateScope update(p, true);
    p.Redraw(2);
    throw std::runtime_error("click handler failed");
  } catch (const std::runtime_error&) {
  }
  EXPECT_EQ(p.UpdateCount(), 0);
  EXPECT_EQ(p.paintFlags, (std::vector<int32_t>{2}));
  p.Redraw(4);  // and it still repaints at once
  EXPECT_EQ(p.paints, 2);
}

TEST_F(Controls, ARedrawOfAControlNotShowingPaintsNothingUntilItShows) {
  TProbe& q = P("Q");  // on page 1
  q.Redraw(2);
  EXPECT_EQ(q.paints, 0);
  EXPECT_EQ(q.PaintFlags(), 0);
  EXPECT_FALSE(q.RedrawPending());
  Screen().ChangePage(1, 0);
  h.Turn();
  EXPECT_EQ(q.paintFlags, (std::vector<int32_t>{-1}));  // the paint that shows it is a full one
}

TEST_F(Controls, ARepaintAskedForInsideAPaintIsDeferred) {
  TProbe& p = P("P");
  TProbe& above = P("Above");
  p.onPaint = [&above](TProbe&) { above.Redraw(2); };
  p.Redraw(1);
  EXPECT_EQ(p.paints, 1);
  EXPECT_EQ(above.paintFlags, (std::vector<int32_t>{-1}));  // only as the control above P
  EXPECT_EQ(above.PaintFlags(), 0);
  p.onPaint = nullptr;
  h.Turn();
  EXPECT_EQ(above.paintFlags.size(), 2u);  // the deferred one
  EXPECT_EQ(above.paintFlags.back(), -1);

  // A text read inside a paint adds the caption as the first line; a value control redraws on
  // that. The paint does not recurse; the control paints once more at the next turn, then rests.
  TProbe& n = P("N");
  n.Strings().Clear();
  h.Turn();
  n.paints = 0;
  n.redrawOnStrings = true;
  n.onPaint = [](TProbe& self) {
    if (self.Strings().Count() == 0) self.Strings().Add("caption");
  };
  n.Redraw(0);
  EXPECT_EQ(n.paints, 1);
  h.Turn();
  EXPECT_EQ(n.paints, 2);
  h.Turn();
  EXPECT_EQ(n.paints, 2);
}

TEST_F(Controls, TheBasePaintFillsOnlyAFullPaintOfAnOpaqueControl) {
  TProbe& p = P("P");
  p.SetColor(clRed);
  p.Redraw(2);  // bit 0 clear: no fill
  EXPECT_EQ(FramePixel(h, 30, 30), static_cast<TColor>(16770752));
  p.Redraw(1);
  EXPECT_EQ(FramePixel(h, 30, 30), clRed);
  h.Turn();
  EXPECT_EQ(FramePixel(h, 15, 35), static_cast<TColor>(14671839));  // T is transparent: the screen shows
  EXPECT_EQ(FramePixel(h, 25, 35), clRed);                           // and P beneath it
}

TEST_F(Controls, CopyingAControlCopiesItsScreenFields) {
  TProbe& n = P("N");
  TProbe& q = P("Q");
  q.Assign(n);
  EXPECT_EQ(q.BoundsRect(), n.BoundsRect());
  EXPECT_EQ(q.ColorIndex(), 1);
  EXPECT_EQ(q.Color(), clWhite);
  EXPECT_EQ(q.Strings().Text(), n.Strings().Text());
  EXPECT_EQ(q.Pages().PageCount(), 0);  // N lists no page
  P("T").Assign(q);
  EXPECT_FALSE(P("T").Transparent());
  P("S").Assign(P("Q"));  // on another manager: its pages stay
  EXPECT_EQ(P("S").Pages().Manager(), &Get<TSimSubPageManager>("Sub"));
  TStringList lines;
  EXPECT_THROW(lines.Assign(n), EConvertError);
}

TEST_F(Controls, TheRenderedScreenSavesAsPng) {
  P("N").Invalidate();  // the bitmap of its text came after loading
  h.Turn();
  const std::string path = (std::filesystem::path(::testing::TempDir()) / "kit_screen.png").string();
  h.SavePng(path);
  EXPECT_TRUE(std::filesystem::exists(path));
  EXPECT_EQ(h.Pixel(200, 10), static_cast<TColor>(14671839));   // the screen, colour 2
  EXPECT_EQ(h.Pixel(250, 150), static_cast<TColor>(4868682));   // the sub-manager, colour 3
  EXPECT_EQ(h.Pixel(310, 220), clWhite);                          // the form
  EXPECT_EQ(h.Pixel(30, 150), static_cast<TColor>(11927296));   // S, colour 6
}

}  // namespace
}  // namespace kittest
