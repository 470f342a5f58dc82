// The paint pass: invalidation is collected and painted once per turn with one present; an
// immediate repaint paints at once outside the pass and becomes an invalidation inside it;
// opaque and transparent controls repaint what they must; drawing straight onto the screen
// does not leave windows above it damaged.

#include <gtest/gtest.h>

#include "platform/gfx/Canvas.h"
#include "tests/platform/ui/Recording.h"
#include "tests/support/Harness.h"

namespace uitest {
namespace {

using namespace platform;
using testsupport::THarness;

struct Painting : ::testing::Test {
  template <class T>
  T& Make(const char* name, TWinControl& parent, TRect r, TColor fill) {
    T& c = Create<T>(static_cast<TComponent&>(*form), nullptr);
    c.SetName(name);
    c.SetBounds(r.Left, r.Top, static_cast<int32_t>(r.Width()), static_cast<int32_t>(r.Height()));
    c.SetParent(&parent);
    c.fill = fill;
    return c;
  }
  void SetUp() override {
    form = &Create<RecForm>(static_cast<TComponent&>(h.App()), nullptr);
    form->SetBounds(0, 0, 200, 100);
    form->SetColor(clWhite);
    panel = &Make<RecWindow>("Panel", *form, Bounds(100, 0, 100, 100), clNone);
    panel->SetColor(clBlue);
    x = &Make<RecGraphic>("X", *form, Bounds(10, 10, 20, 20), clRed);
    y = &Make<RecGraphic>("Y", *form, Bounds(50, 10, 20, 20), clLime);
    under = &Make<RecGraphic>("Under", *panel, Bounds(10, 10, 50, 50), clYellow);
    opaque = &Make<RecGraphic>("Opaque", *panel, Bounds(20, 20, 40, 40), clAqua);
    opaque->SetControlStyle(opaque->ControlStyle() | csOpaque);
    above = &Make<RecGraphic>("Above", *panel, Bounds(50, 50, 20, 20), clFuchsia);
    h.Adopt(*form);
    Reset();
  }
  void Reset() {
    for (auto* c : {x, y, under, opaque, above}) c->paints = 0;
    panel->paints = form->paints = 0;
    passes = h.Desktop().PaintPasses();
    presents = h.Desktop().Presents();
  }
  THarness h;
  RecForm* form;
  RecWindow* panel;
  RecGraphic *x, *y, *under, *opaque, *above;
  int passes = 0, presents = 0;
};

TEST_F(Painting, FirstTurnShowsEveryControlOnTheScreen) {
  EXPECT_EQ(h.Host().FrameWidth(), 200);
  EXPECT_EQ(h.Host().FrameHeight(), 100);
  EXPECT_EQ(h.Pixel(5, 5), clWhite);
  EXPECT_EQ(h.Pixel(10, 10), clRed);
  EXPECT_EQ(h.Pixel(29, 29), clRed);
  EXPECT_EQ(h.Pixel(30, 30), clWhite);  // right and bottom edges are outside
  EXPECT_EQ(h.Pixel(105, 5), clBlue);
  EXPECT_EQ(h.Pixel(112, 12), clYellow);
  EXPECT_EQ(h.Pixel(125, 25), clAqua);   // above Under
  EXPECT_EQ(h.Pixel(155, 55), clFuchsia);
}

TEST_F(Painting, InvalidationIsCoalescedIntoOnePassAndOnePresent) {
  x->Invalidate();
  x->Invalidate();
  x->Invalidate();
  y->Invalidate();
  EXPECT_EQ(x->paints, 0);  // deferred
  h.Turn();
  EXPECT_EQ(x->paints, 1);
  EXPECT_EQ(y->paints, 1);
  EXPECT_EQ(under->paints, 0);
  EXPECT_EQ(h.Desktop().PaintPasses(), passes + 1);
  EXPECT_EQ(h.Desktop().Presents(), presents + 1);
  h.Turn();  // nothing changed: neither paint nor present
  EXPECT_EQ(h.Desktop().PaintPasses(), passes + 1);
  EXPECT_EQ(h.Desktop().Presents(), presents + 1);
}

TEST_F(Painting, RepaintInsideAPaintBecomesAnInvalidationForTheNextTurn) {
  x->onPaint = [this] { y->Repaint(); };
  x->Invalidate();
  h.Turn();
  EXPECT_EQ(x->paints, 1);
  EXPECT_EQ(y->paints, 0);
  EXPECT_FALSE(h.Desktop().PendingRects().empty());
  x->onPaint = nullptr;
  h.Turn();
  EXPECT_EQ(y->paints, 1);
  EXPECT_EQ(x->paints, 1);
}

TEST_F(Painting, RepaintOutsideAPaintPaintsAtOnceAndPresentsAtTheEndOfTheTurn) {
  const int presented = h.Host().PresentCount();
  x->fill = clGreen;
  x->Repaint();
  EXPECT_EQ(x->paints, 1);
  EXPECT_EQ(h.Host().PresentCount(), presented);  // not yet on screen
  EXPECT_EQ(h.Pixel(15, 15), clRed);
  h.Turn();
  EXPECT_EQ(h.Host().PresentCount(), presented + 1);
  EXPECT_EQ(h.Pixel(15, 15), clGreen);
  EXPECT_EQ(x->paints, 1);  // no second paint for the same change
}

// The host is sent only what was painted; the window keeps the rest.
TEST_F(Painting, OnlyThePaintedPartsArePresented) {
  auto presented = [&] {
    TRect all;
    for (const THostRect& r : h.Host().LastPresentedRects()) all = Union(all, Bounds(r.x, r.y, r.width, r.height));
    return all;
  };
  x->fill = clGreen;
  x->Invalidate();
  y->fill = clBlue;
  y->Repaint();  // at once, outside the pass
  h.Turn();
  EXPECT_EQ(h.Host().LastPresentedRects().size(), 2u);
  EXPECT_EQ(presented(), Rect(10, 10, 70, 30));
  EXPECT_EQ(h.Pixel(15, 15), clGreen);
  EXPECT_EQ(h.Pixel(55, 15), clBlue);
  // Drawing straight onto the screen is presented too.
  TCanvas& c = x->Canvas();
  c.Brush.Color = clYellow;
  c.FillRect(Rect(0, 0, 5, 5));
  h.Turn();
  EXPECT_EQ(presented(), Rect(10, 10, 30, 30));
  EXPECT_EQ(h.Pixel(12, 12), clYellow);
  // Nothing painted, nothing presented; a lost window content is presented whole.
  const int n = h.Host().PresentCount();
  h.Turn();
  EXPECT_EQ(h.Host().PresentCount(), n);
  THostEvent expose;
  expose.type = THostEvent::Type::Expose;
  h.Host().Inject(expose);
  h.Turn();
  EXPECT_EQ(h.Host().PresentCount(), n + 1);
  EXPECT_EQ(presented(), Rect(0, 0, 200, 100));
  // Whatever was presented in parts, the window shows the surface exactly.
  for (int32_t yy = 0; yy < 100; yy += 3)
    for (int32_t xx = 0; xx < 200; xx += 3)
      ASSERT_EQ(h.Pixel(xx, yy), PixelToRGB(h.Desktop().Framebuffer().ScanLine(yy)[xx])) << xx << "," << yy;
}

TEST_F(Painting, OpaqueRepaintPaintsItselfAndWhatLiesAboveButNotBeneath) {
  opaque->Repaint();
  EXPECT_EQ(opaque->paints, 1);
  EXPECT_EQ(above->paints, 1);
  EXPECT_EQ(under->paints, 0);
  EXPECT_EQ(panel->paints, 0);
}

TEST_F(Painting, TransparentRepaintRepaintsWhatLiesBeneathFirst) {
  std::vector<std::string> order;
  panel->onPaint = [&] { order.push_back("Panel"); };
  under->onPaint = [&] { order.push_back("Under"); };
  above->onPaint = [&] { order.push_back("Above"); };
  above->fill = clNone;  // draws nothing: the picture beneath must show
  above->Repaint();
  EXPECT_EQ(order, (std::vector<std::string>{"Panel", "Under", "Above"}));
  h.Turn();
  EXPECT_EQ(h.Pixel(155, 55), clAqua);  // Opaque lies beneath it there
}

TEST_F(Painting, DirectDrawingUnderAWindowOnTopIsRepairedAtTheEndOfTheTurn) {
  RecForm& top = Create<RecForm>(static_cast<TComponent&>(*form), nullptr);
  top.SetBounds(20, 20, 30, 30);
  top.fill = clBlack;
  top.SetParent(form);
  top.Show();
  h.Turn();
  ASSERT_EQ(h.Pixel(25, 25), clBlack);
  TCanvas& c = x->Canvas();  // outside any paint
  c.Brush.Color = clYellow;
  c.FillRect(Rect(0, 0, 20, 20));
  h.Turn();
  EXPECT_EQ(h.Pixel(15, 15), clYellow);  // the direct drawing shows
  EXPECT_EQ(h.Pixel(25, 25), clBlack);   // the window above it is whole again
}

TEST_F(Painting, HiddenControlsAreNotPaintedAndLeaveTheirAreaToTheParent) {
  x->Hide();
  h.Turn();
  EXPECT_EQ(x->paints, 0);
  EXPECT_EQ(h.Pixel(15, 15), clWhite);
  x->Show();
  h.Turn();
  EXPECT_EQ(x->paints, 1);
  EXPECT_EQ(h.Pixel(15, 15), clRed);
}

TEST_F(Painting, APaintThatThrowsGoesToTheErrorBoxAndTheOthersStillPaint) {
  x->onPaint = [] { throw Exception("paint failed"); };
  x->Invalidate();
  y->Invalidate();
  h.Turn();
  EXPECT_EQ(y->paints, 1);
  ASSERT_EQ(h.ErrorBoxes().size(), 1u);
  EXPECT_EQ(h.ErrorBoxes()[0], "paint failed");
}

}  // namespace
}  // namespace uitest
