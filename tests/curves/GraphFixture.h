#pragma once
// Graph controls on a headless screen: the process-wide objects, a harness with one form, the
// data objects of the device frame's curves (scale values, references, lookups), and the model
// driven tick by tick while the screen repaints.

#include <memory>
#include <string>

#include "curves/TrendGraph.h"
#include "curves/VentCurve.h"
#include "curves/VentLoop.h"
#include "platform/gfx/TestFont.h"
#include "platform/ui/Form.h"
#include "tests/curves/CurvesFixture.h"
#include "tests/support/Harness.h"
#include "ventdata/TrendLookupValue.h"
#include "ventdata/TrendStoreValue.h"
#include "ventdata/VentMonitorValue.h"
#include "ventdata/VentScaleRefValue.h"
#include "ventdata/VentScaleValue.h"

namespace curves::testing {

class GraphTest : public CurvesTest {
 protected:
  void SetUp() override {
    CurvesTest::SetUp();
    form = &harness->Boot<platform::TForm>();
    form->SetBounds(0, 0, 1024, 768);
    form->SetColor(platform::clWhite);
  }
  // The whole program on the headless screen.
  void Start() override { harness = std::make_unique<TGraphHarness>(); }
  void Stop() override { harness.reset(); }  // frees the form with every graph and value on it

  // --- the frame's data objects ------------------------------------------------------------
  ventdata::TVentCurveScaleValue& CurveScale(ventdata::TVentCurveScaleParam p, const std::string& name) {
    auto& s = platform::Create<ventdata::TVentCurveScaleValue>(static_cast<platform::TComponent&>(*form));
    s.SetParameter(p);
    s.SetSymbolShort(name);
    return s;
  }
  ventdata::TLookupScaleValue& Lookup(ventdata::TVentScaleValue* s1, ventdata::TVentScaleValue* s2,
                                      const std::string& name) {
    auto& ref = platform::Create<ventdata::TVentScaleRefValue>(static_cast<platform::TComponent&>(*form));
    ref.SetScale1(s1);
    ref.SetScale2(s2);
    ref.SetSymbolShort(name);
    auto& lookup = platform::Create<ventdata::TLookupScaleValue>(static_cast<platform::TComponent&>(*form));
    lookup.SetScaleRef(&ref);
    return lookup;
  }

  template <class G>
  G& Graph(int32_t x, int32_t y, int32_t w, int32_t h) {
    G& g = platform::Create<G>(static_cast<platform::TComponent&>(*form));
    g.SetParent(form);
    g.Font().SetName(platform::kTestFontName);
    g.Font().SetHeight(-10);
    g.SetBounds(x, y, w, h);
    return g;
  }
  TVentCurve& Curve(ventdata::TLookupScaleValue& lookup, uint8_t maxPeriod, int32_t x = 10, int32_t y = 10,
                    int32_t w = 349, int32_t h = 160) {
    TVentCurve& c = Graph<TVentCurve>(x, y, w, h);
    c.SetMaxPeriod(maxPeriod);
    c.SetLookupValue(&lookup);
    return c;
  }

  // --- running ------------------------------------------------------------------------------
  // One frame tick: the model runs 55 ms and the screen repaints.
  void Tick(int n = 1) {
    for (int i = 0; i < n; ++i) {
      Model().Run();
      harness->Turn();
    }
  }
  void Ventilate(int32_t modelMode, int32_t rate01 = 200) {
    Model().SetSetting(VS_FREQCMV, rate01);
    Model().SetVentMode(modelMode);
    Model().SetFlag(VF_STANDBY, false);
  }
  // Runs until the registry has seen a breath trigger (at most Limit ticks).
  bool TickToBreath(int limit = 400);

  platform::TColor Pixel(const platform::TControl& c, int32_t x, int32_t y) const {
    return harness->Pixel(c.Left() + x, c.Top() + y);
  }
  bool Inked(const platform::TControl& c, int32_t x, int32_t y) const { return Pixel(c, x, y) != platform::clWhite; }
  // Column x of a control, rows y0 .. y1 - 1: '#' not white, '.' white.
  std::string Column(const platform::TControl& c, int32_t x, int32_t y0, int32_t y1) const {
    std::string s;
    for (int32_t y = y0; y < y1; ++y) s += Inked(c, x, y) ? '#' : '.';
    return s;
  }
  std::string Row(const platform::TControl& c, int32_t y, int32_t x0, int32_t x1) const {
    std::string s;
    for (int32_t x = x0; x < x1; ++x) s += Inked(c, x, y) ? '#' : '.';
    return s;
  }
  // Columns of the plot with any ink between the top and the bottom of the value axis.
  int InkedColumns(const TGraphValue& g, int32_t x0, int32_t x1) const;
  void Save(const std::string& name) const {
    if (const char* dir = std::getenv("KAVEO_PNG_DIR")) harness->SavePng(std::string(dir) + "/" + name + ".png");
  }

  std::unique_ptr<testsupport::THarness> harness;
  platform::TForm* form = nullptr;
};

inline bool GraphTest::TickToBreath(int limit) {
  bool breath = false;
  TVentModelValueLink link([&](TVentModelValueLink&, int32_t v) { breath |= v > 0; });
  link.SetValue(Model().Flags[VF_TRIGGER_CYCLE].get());
  for (int i = 0; i < limit && !breath; ++i) Tick();
  return breath;
}

inline int GraphTest::InkedColumns(const TGraphValue& g, int32_t x0, int32_t x1) const {
  // Data only: the curve colour or the grey of spontaneous flow (not the cursors' XOR lines,
  // not the zero line).
  const TCustomScale& y = g.YScale();
  int n = 0;
  for (int32_t x = x0; x < x1; ++x) {
    bool any = false;
    for (int32_t row = y.Origin() - y.AxisLength() + 1; row < y.Origin() && !any; ++row) {
      const platform::TColor p = Pixel(g, x, row);
      any = row != y.ZeroPixel() && (p == g.CurveColor() || p == kSpontaneousColor);
    }
    n += any;
  }
  return n;
}

}  // namespace curves::testing
