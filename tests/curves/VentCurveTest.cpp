// Live curves driven by the running model on a headless screen: sweeps, the three kinds of
// restart, the value axes' rows and their delay, freeze and release, the pressure cursors.

#include "curves/CurveTimeScale.h"
#include "curves/GraphCursor.h"
#include "curves/LiveScale.h"
#include "curves/VentTimeScaleValue.h"
#include "tests/curves/GraphFixture.h"
#include "values/InputValue.h"

namespace curves {
namespace {

class Curves : public testing::GraphTest {
 protected:
  // The device's pressure curve: Paw with the tracheal pressure as second trace.
  TVentCurve& PressureCurve(uint8_t maxPeriod, int32_t y = 10, int32_t w = 349) {
    auto& paw = CurveScale(ventdata::vcsPressure, "P{\\fs80 aw}");
    auto& ptrach = CurveScale(ventdata::vcsPTrach, "Ptrach");
    return Curve(Lookup(&paw, &ptrach, "Paw"), maxPeriod, 10, y, w, 160);
  }
  // The plot's columns right of the axis' end (the right margin), any ink there.
  bool InkRightOfTheAxis(const TVentCurve& c) {
    const TCustomScale& x = c.XScale();
    const TCustomScale& y = c.YScale();
    for (int32_t col = x.Origin() + x.AxisLength() + 1; col < c.Width(); ++col)
      for (int32_t row = y.Origin() - y.AxisLength(); row < y.Origin(); ++row)
        if (Inked(c, col, row)) return true;
    return false;
  }
  std::string PlotColumnsPicture(const TVentCurve& c) {
    std::string s;
    const TCustomScale& y = c.YScale();
    for (int32_t col = c.XScale().Origin(); col <= c.XScale().Origin() + c.XScale().AxisLength(); ++col)
      s += Column(c, col, y.Origin() - y.AxisLength(), y.Origin());
    return s;
  }
};

TEST_F(Curves, ThePressureSweepsLeftToRightBehindItsEraseBar) {
  TVentCurve& c = PressureCurve(1);
  Ventilate(0);
  ASSERT_TRUE(TickToBreath());
  ASSERT_TRUE(TickToBreath());
  Tick(10);
  Save("curve_pressure_sweep");
  const TCurveTimeScale& t = c.TimeScale();
  const int32_t pos = t.Origin() + t.LastPx();
  EXPECT_GT(t.LastPx(), 20);
  // Drawn columns up to the position; the bar clears the six ahead.
  EXPECT_GT(InkedColumns(c, t.Origin() + 1, pos), (pos - t.Origin()) * 9 / 10);
  EXPECT_EQ(InkedColumns(c, pos + 1, pos + 7), 0);
  // The axis' labels and the caption: "mbar" is not given here, the name "Paw" at the top
  // right, the second trace's "Ptrach" left of it.
  EXPECT_TRUE(Inked(c, c.Width() - 5, c.YScale().Origin() - c.YScale().AxisLength() - 3));
}

TEST_F(Curves, TheSecondNameStandsLeftOfTheFirstAsDrawn) {
  TVentCurve& c = PressureCurve(0);
  harness->Turn();
  // "P{\fs80 aw}" draws "P" 5 wide and "aw" at 80 %, 4 each: 13 in all (the mark-up has 11
  // characters, 55 pixels). Right-aligned at width - 3 = 346 it covers 333..345; "Ptrach"
  // (30 wide) ends 3 pixels left of it, at 329, its last glyph box ending one earlier.
  int32_t firstBlack = 1000, lastReference = -1;
  for (int32_t y = 0; y < c.YScale().Origin() - c.YScale().AxisLength(); ++y)
    for (int32_t x = 250; x < c.Width(); ++x) {
      const platform::TColor p = Pixel(c, x, y);
      if (p == platform::clBlack) firstBlack = std::min(firstBlack, x);
      if (p == c.ReferenceColor()) lastReference = std::max(lastReference, x);
    }
  EXPECT_EQ(firstBlack, 333);
  EXPECT_EQ(lastReference, 328);
}

TEST_F(Curves, TheFirstBreathRestartsUnsynchronisedAndLaterOnesKeepTheOldSweep) {
  TVentCurve& c = PressureCurve(0);
  Ventilate(0, 200);  // 3 s breaths
  ASSERT_TRUE(TickToBreath());
  // Unsynchronised: the plot is cleared at once and the sweep starts at this tick's index.
  TVentTimeScaleValue& v = VentCurves->TimeScaleValue(0);
  EXPECT_TRUE(v.Synced());
  EXPECT_EQ(c.TimeScale().OldCount(), 0);
  ASSERT_TRUE(TickToBreath());
  // Synchronised: the finished sweep becomes the old one, shown right of the new sweep.
  EXPECT_GT(c.TimeScale().OldCount(), 300) << "about one breath of samples";
  Tick(8);
  Save("curve_synchronised_restart");
  const TCurveTimeScale& t = c.TimeScale();
  const int32_t pos = t.Origin() + t.LastPx();
  const int32_t oldEnd = t.Origin() + t.SampleToPixel(static_cast<uint16_t>(t.SweepStart() + t.OldCount()));
  EXPECT_GT(InkedColumns(c, pos + 8, oldEnd - 40), (oldEnd - 40 - pos - 8) * 8 / 10) << "the old sweep stays";
  EXPECT_EQ(InkedColumns(c, oldEnd + 80, t.Origin() + t.AxisLength()), 0) << "nothing beyond it";
}

TEST_F(Curves, ANewRangeRestartsOnAClearedPlot) {
  TVentCurve& c = PressureCurve(0);
  Ventilate(0, 200);
  ASSERT_TRUE(TickToBreath());
  ASSERT_TRUE(TickToBreath());
  const int32_t before = VentCurves->TimeScaleValue(0).GetIntMax();
  Model().SetSetting(VS_FREQCMV, 100);  // 6 s breaths: the next breath widens the axis
  ASSERT_TRUE(TickToBreath());
  EXPECT_GT(VentCurves->TimeScaleValue(0).GetIntMax(), before);
  EXPECT_EQ(c.TimeScale().OldCount(), 0) << "cleared, not kept";
  Tick(2);
  const TCurveTimeScale& t = c.TimeScale();
  EXPECT_EQ(InkedColumns(c, t.Origin() + t.LastPx() + 8, t.Origin() + t.AxisLength()), 0);
}

TEST_F(Curves, ASweepThatEndsBeforeItsBreathRestartsAndTheNextBreathClearsAgain) {
  TVentCurve& c = PressureCurve(0);
  Ventilate(0, 200);
  ASSERT_TRUE(TickToBreath());
  ASSERT_TRUE(TickToBreath());
  // Slower breaths without a new range yet: the sweep (3.3 s, clamped to 4 s) ends first.
  VentCurves->TimeScaleValue(0).Freeze();
  Model().SetSetting(VS_FREQCMV, 60);
  int ticks = 0;
  while (VentCurves->TimeScaleValue(0).Synced() && ticks++ < 200) Tick();
  EXPECT_FALSE(VentCurves->TimeScaleValue(0).Synced()) << "the sweep end leaves it unsynchronised";
  EXPECT_GT(c.TimeScale().OldCount(), 0) << "the finished sweep was kept";
  EXPECT_FALSE(InkRightOfTheAxis(c));
  ASSERT_TRUE(TickToBreath());
  EXPECT_EQ(c.TimeScale().OldCount(), 0);
  EXPECT_TRUE(VentCurves->TimeScaleValue(0).Synced());
  VentCurves->TimeScaleValue(0).Unfreeze();
}

TEST_F(Curves, ValueAxesKeepTheirRowsForTheFirst109Ticks) {
  auto& flow = CurveScale(ventdata::vcsFlow, "Flow");
  Curve(Lookup(&flow, nullptr, "Flow"), 0);
  EXPECT_EQ(flow.GetIntMax(), 2000) << "an empty ring: the widest row";
  Ventilate(0, 200);
  Tick(100);
  EXPECT_EQ(flow.GetIntMax(), 2000);
  Tick(20);
  ASSERT_TRUE(TickToBreath());
  EXPECT_LT(flow.GetIntMax(), 2000) << "re-ranged at the first breath after the delay";
  // The end of standby starts the delay again: the rows stay as they are then, although the
  // breaths (and standby, which empties the rings) would choose others.
  Model().SetFlag(VF_STANDBY, true);
  Tick(5);
  Model().SetFlag(VF_STANDBY, false);
  EXPECT_EQ(VentCurves->AutoScaleDelay(), kAutoScaleDelayTicks);
  const int32_t held = flow.GetIntMax();
  Tick(100);
  EXPECT_EQ(flow.GetIntMax(), held);
  Tick(15);
  ASSERT_TRUE(TickToBreath());
  EXPECT_LT(flow.GetIntMax(), 2000);
}

TEST_F(Curves, TheCurveStopFreezesAtTheEndOfTheLongestSweep) {
  TVentCurve& top = PressureCurve(1, 10);
  TVentCurve& menu = PressureCurve(0, 200, 225);
  Ventilate(0, 200);
  ASSERT_TRUE(TickToBreath());
  ASSERT_TRUE(TickToBreath());
  Model().SetFlag(VF_CURVESTOP, true);
  EXPECT_EQ(VentCurves->FreezeState(), TVentCurveList::fsPending);
  int ticks = 0;
  while (VentCurves->FreezeState() != TVentCurveList::fsFrozen && ticks++ < 400) Tick();
  ASSERT_EQ(VentCurves->FreezeState(), TVentCurveList::fsFrozen);
  EXPECT_TRUE(top.IsFrozen());
  EXPECT_TRUE(menu.IsFrozen());
  EXPECT_EQ(top.LastIndex(), menu.LastIndex()) << "both advanced through the tick before freezing";
  EXPECT_EQ(top.LastIndex(), VentCurves->TickIndex());
  harness->Turn();
  Save("curve_frozen");
  EXPECT_FALSE(InkRightOfTheAxis(top));
  EXPECT_FALSE(InkRightOfTheAxis(menu));
  const std::string topPicture = PlotColumnsPicture(top);
  const std::string menuPicture = PlotColumnsPicture(menu);
  // The shorter sweep shows the newest window of its own range: full to the end.
  EXPECT_GT(InkedColumns(menu, menu.XScale().Origin() + menu.XScale().AxisLength() - 20,
                         menu.XScale().Origin() + menu.XScale().AxisLength()), 15);
  Tick(80);  // breaths come and go; nothing moves
  top.Invalidate();
  menu.InvalidateBackground();
  harness->Turn();
  EXPECT_EQ(PlotColumnsPicture(top), topPicture);
  EXPECT_EQ(PlotColumnsPicture(menu), menuPicture);
  EXPECT_FALSE(InkRightOfTheAxis(top)) << "a full rendering stops at the range too";
  // Release: every curve restarts at the current index on a cleared plot.
  Model().SetFlag(VF_CURVESTOP, false);
  EXPECT_FALSE(top.IsFrozen());
  EXPECT_EQ(top.TimeScale().SweepStart(), VentCurves->TickIndex());
  harness->Turn();
  EXPECT_EQ(InkedColumns(top, top.XScale().Origin() + 2, top.XScale().Origin() + top.XScale().AxisLength()), 0);
}

TEST_F(Curves, ReleasingAPendingStopCancelsIt) {
  TVentCurve& c = PressureCurve(1);
  Ventilate(0, 200);
  ASSERT_TRUE(TickToBreath());
  Model().SetFlag(VF_CURVESTOP, true);
  EXPECT_TRUE(VentCurves->TimeScaleValue(1).Frozen());
  Tick(5);
  Model().SetFlag(VF_CURVESTOP, false);
  EXPECT_FALSE(VentCurves->TimeScaleValue(1).Frozen());
  EXPECT_FALSE(c.IsFrozen());
  EXPECT_EQ(VentCurves->FreezeState(), TVentCurveList::fsNone);
}

TEST_F(Curves, PressureCursorsShowTheLimitAndTheEditedSettings) {
  Model().SetLimit(VA_Paw, 40);
  TVentCurve& c = PressureCurve(0);
  auto& flowScale = CurveScale(ventdata::vcsFlow, "Flow");
  TVentCurve& flow = Curve(Lookup(&flowScale, nullptr, "Flow"), 0, 10, 200);
  auto& pinsp = platform::Create<values::TInputValue>(static_cast<platform::TComponent&>(*form));
  pinsp.SetRange(0, 99);
  pinsp.SetAsInteger(25);
  VentCurves->PinspLink().SetValue(&pinsp);
  auto& pmax = platform::Create<values::TInputValue>(static_cast<platform::TComponent&>(*form));
  pmax.SetRange(0, 99);
  pmax.SetAsInteger(35);
  VentCurves->PLimitLink().SetValue(&pmax);
  pinsp.EditAt(3);
  harness->Turn();
  Save("curve_cursors");
  const TCustomScale& y = c.YScale();
  const int32_t x0 = c.XScale().Origin();
  // Each line starts at the axis' origin with entry 0 of its pattern, XOR over the white plot.
  struct Line { int32_t value; platform::TColor color; const char* pattern; int32_t firstOn; };
  const Line lines[] = {
      {400, platform::clRed, ".#.#.#.#", 1},   // cursor 0, the alarm limit: 0 1 0 1 ...
      {350, platform::clBlue, "###.###.", 0},  // cursor 1, the pressure limit
      {250, platform::clRed, "#...#...", 0},   // cursor 3, Pinsp being edited
  };
  for (const Line& l : lines) {
    const int32_t row = y.ValueToPixel(l.value, false);
    EXPECT_EQ(Row(c, row, x0, x0 + 8), l.pattern) << l.value;
    EXPECT_EQ(Pixel(c, x0 + l.firstOn, row), l.color) << l.value;
    EXPECT_EQ(Row(flow, flow.YScale().ValueToPixel(l.value, false), x0, x0 + 8), "........") << "not on flow";
  }
  pinsp.CancelViaStack();
  harness->Turn();
  EXPECT_EQ(Row(c, y.ValueToPixel(250, false), x0, x0 + 8), "........");
  pmax.SetVisible(false);
  harness->Turn();
  EXPECT_EQ(Row(c, y.ValueToPixel(350, false), x0, x0 + 8), "........");
}

TEST_F(Curves, ANewLookupShowsOnlyTheLimitCursorUntilTheSettingsChange) {
  TVentCurve& c = PressureCurve(0);
  auto& pmax = platform::Create<values::TInputValue>(static_cast<platform::TComponent&>(*form));
  pmax.SetRange(0, 99);
  pmax.SetAsInteger(35);
  VentCurves->PLimitLink().SetValue(&pmax);
  EXPECT_TRUE(c.SettingCursor(kPLimitCursor).CursorShown());
  auto& paw2 = CurveScale(ventdata::vcsPressure, "P");
  c.SetLookupValue(&Lookup(&paw2, nullptr, "Paw2"));
  EXPECT_TRUE(c.SettingCursor(kPawLimitCursor).CursorShown());
  EXPECT_FALSE(c.SettingCursor(kPLimitCursor).CursorShown());
  pmax.SetAsInteger(30);
  EXPECT_TRUE(c.SettingCursor(kPLimitCursor).CursorShown());
}

TEST_F(Curves, SpontaneousFlowIsDrawnGrey) {
  auto& flowScale = CurveScale(ventdata::vcsFlow, "Flow");
  TVentCurve& c = Curve(Lookup(&flowScale, nullptr, "Flow"), 0);
  Model().SetPatient(PS_PatStrength, 2);
  Model().SetPatient(PS_VtSpn_Target, 400);
  Model().SetPatient(PS_FREQ, 150);
  Ventilate(3);  // CPAP: every breath is the patient's own
  Tick(300);
  Save("curve_spontaneous_flow");
  int grey = 0, black = 0;
  const TCustomScale& y = c.YScale();
  for (int32_t x = c.XScale().Origin(); x < c.XScale().Origin() + c.XScale().AxisLength(); ++x)
    for (int32_t row = y.Origin() - y.AxisLength() + 1; row < y.Origin(); ++row) {
      if (row == y.ZeroPixel()) continue;
      const platform::TColor p = Pixel(c, x, row);
      grey += p == kSpontaneousColor;
      black += p == platform::clBlack;
    }
  EXPECT_GT(grey, 100);
}

}  // namespace
}  // namespace curves
