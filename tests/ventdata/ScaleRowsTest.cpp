/*
 * Pins the tables that choose an axis row from a largest value M. CurveScaleRow goes by curve
 * parameter and TrendScaleRow by monitor value type, and where a row depends on M, cases are
 * placed on a threshold and just past it. CurveChannelOf maps a curve parameter to its channel.
 * The results depend on the arguments alone, so no fixture is needed.
 */
#include "ventdata/ScaleRows.h"

#include <gtest/gtest.h>

#include "ventdata/TrendRing.h"

namespace ventdata {
namespace {

TEST(CurveScaleRows, SwitchAtTheirExactThresholds) {
  struct Case { TVentCurveScaleParam p; int32_t m; TScaleRow row; };
  // A threshold belongs to the smaller row: pressure 300 stays in the row up to 300, 301 moves to
  // 600 and 601 to 1000. For vcsPTrach, M 0 gives the narrowest row but kNoTrendMax the widest, so
  // a missing maximum is not treated as zero. The low-flow volume row does not grow with M: 99999
  // still gets the row up to 10000.
  const Case cases[] = {
      {vcsPressure, 300, {-100, 300, 100, 1}},   {vcsPressure, 301, {-100, 600, 100, 0}},
      {vcsPressure, 400, {-100, 600, 100, 0}},   {vcsPressure, 600, {-100, 600, 100, 0}},
      {vcsPressure, 601, {-100, 1000, 100, 0}},  {vcsPressure, 700, {-100, 1000, 100, 0}},
      {vcsPTrach, kNoTrendMax, {-100, 1000, 100, 0}}, {vcsPTrach, 0, {-100, 300, 100, 1}},
      {vcsFlow, 100, {-100, 100, 50, 1}},        {vcsFlow, 101, {-500, 500, 250, 1}},
      {vcsFlow, 500, {-500, 500, 250, 1}},       {vcsFlow, 501, {-1000, 1000, 250, 0}},
      {vcsFlow, 1000, {-1000, 1000, 250, 0}},    {vcsFlow, 1001, {-2000, 2000, 500, 1}},
      {vcsFlow, kNoTrendMax, {-2000, 2000, 500, 1}},
      {vcsVolume_L, 500, {0, 500, 100, 1}},      {vcsVolume_L, 501, {0, 3000, 1000, 1}},
      {vcsVolume_ML, 3000, {0, 3000, 1000, 1}},  {vcsVolume_ML, 3001, {0, 10000, 2000, 1}},
      {vcsVolume_ML, 10000, {0, 10000, 2000, 1}}, {vcsVolume_ML, 10001, {0, 20000, 5000, 4}},
      {vcsCO2, 5, {0, 800, 200, 1}},             {vcsPleth, kNoTrendMax, {0, 500, 500, 0}},
      {vcsPmus, 0, {-200, 50, 100, 1}},          {vcsVolume_LowFlow, 99999, {0, 10000, 2000, 1}},
      {vcsPressure_LowFlow, 1, {0, 200, 50, 0}},
  };
  // The parameter is printed as its ordinal, which together with M identifies the failing case.
  for (const Case& c : cases) EXPECT_EQ(CurveScaleRow(c.p, c.m), c.row) << int(c.p) << " M " << c.m;
}

TEST(CurveScaleRows, ChannelMap) {
  // Indexed by the ordinal of the parameter. Channels are shared: ordinals 2, 3 and 8 use channel
  // 2, while 0 and 9 use channel 0. The loop runs to kVentCurveScaleParamCount, so a new parameter
  // needs an entry here as well.
  const int expected[] = {0, 1, 2, 2, 3, 4, 5, 6, 2, 0};
  for (int p = 0; p < kVentCurveScaleParamCount; ++p)
    EXPECT_EQ(CurveChannelOf(static_cast<TVentCurveScaleParam>(p)), expected[p]) << p;
}

TEST(TrendScaleRows, SwitchAtTheirExactThresholds) {
  struct Case { TVentMonitorValueType t; int32_t m; TScaleRow row; };
  // Resistance has an exception to the inclusive thresholds: 10 still fits the row up to 10, but
  // 50 already moves to the row up to 100, and 49 is the last to get the row up to 50. Temperature
  // and SPO2 get rows that start above zero even for M 0, at 300 and 80.
  const Case cases[] = {
      {mvtPressure, 30, {0, 30, 10, 1}},         {mvtPressure, 31, {0, 60, 10, 0}},
      {mvtPressure, 60, {0, 60, 10, 0}},         {mvtPressure, 61, {0, 100, 10, 0}},
      {mvtPressure, kNoTrendMax, {0, 100, 10, 0}},
      {mvtVolTidal, 50, {0, 50, 10, 1}},         {mvtVolTidal, 51, {0, 300, 100, 1}},
      {mvtVolTidal, 300, {0, 300, 100, 1}},      {mvtVolTidal, 301, {0, 1000, 200, 1}},
      {mvtVolTidal, 1000, {0, 1000, 200, 1}},    {mvtVolTidal, 1001, {0, 2000, 500, 4}},
      {mvtVolTidal, kNoTrendMax, {0, 2000, 500, 4}},
      {mvtVolMinute, 1000, {0, 1000, 200, 0}},   {mvtVolMinute, 1001, {0, 2000, 500, 1}},
      {mvtVolMinute, 2000, {0, 2000, 500, 1}},   {mvtVolMinute, 2001, {0, 5000, 1000, 0}},
      {mvtVolMinute, 5000, {0, 5000, 1000, 0}},  {mvtVolMinute, 5001, {0, 10000, 2000, 0}},
      {mvtVolMinute, 10000, {0, 10000, 2000, 0}}, {mvtVolMinute, 10001, {0, 20000, 5000, 1}},
      {mvtPercent, 3, {0, 100, 20, 1}},
      {mvtBreathPerMinute, 200, {0, 200, 50, 1}}, {mvtBreathPerMinute, 201, {0, 1000, 200, 1}},
      {mvtResistance, 10, {0, 10, 2, 1}},        {mvtResistance, 11, {0, 50, 10, 1}},
      {mvtResistance, 49, {0, 50, 10, 1}},       {mvtResistance, 50, {0, 100, 20, 1}},
      {mvtCompliance, 100, {0, 100, 20, 1}},     {mvtCompliance, 101, {0, 500, 100, 1}},
      {mvtTemp, 0, {300, 450, 50, 4}},           {mvtEtCO2, 0, {0, 1000, 200, 1}},
      {mvtVds, 5000, {0, 5000, 1000, 1}},        {mvtVds, 5001, {0, 10000, 2000, 1}},
      {mvtVolCO2, 0, {0, 1000, 10, 0}},          {mvtSPO2, 0, {80, 100, 4, 1}},
      {mvtPulse, 0, {0, 100, 20, 1}},            {mvtOVDiag, 0, {0, 7, 7, 0}},
  };
  for (const Case& c : cases) EXPECT_EQ(TrendScaleRow(c.t, c.m), c.row) << int(c.t) << " M " << c.m;
}

}  // namespace
}  // namespace ventdata
