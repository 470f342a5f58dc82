/*
 * Maps the largest number a channel holds to a fixed axis with its label step and minor ticks.
 * Within a quantity the limits fall from row to row, so the first limit exceeded decides and the
 * last row takes the small numbers. The no-data number 2147483647 exceeds every limit and
 * therefore gets the quantity's first row. The functions keep no state, so a caller must ask again
 * when the number changes.
 */
#include "ventdata/ScaleRows.h"

namespace ventdata {

// The limits are exclusive: a pressure m of 300 still gets -100..300, while 301 moves to
// -100..600.
TScaleRow CurveScaleRow(TVentCurveScaleParam parameter, int32_t m) {
  switch (parameter) {
    case vcsPressure:
    case vcsPTrach:
      if (m > 600) return {-100, 1000, 100, 0};
      if (m > 300) return {-100, 600, 100, 0};
      return {-100, 300, 100, 1};
    case vcsFlow:
      if (m > 1000) return {-2000, 2000, 500, 1};
      if (m > 500) return {-1000, 1000, 250, 0};
      if (m > 100) return {-500, 500, 250, 1};
      return {-100, 100, 50, 1};
    case vcsVolume_L:
    case vcsVolume_ML:
      if (m > 10000) return {0, 20000, 5000, 4};
      if (m > 3000) return {0, 10000, 2000, 1};
      if (m > 500) return {0, 3000, 1000, 1};
      return {0, 500, 100, 1};
    case vcsCO2: return {0, 800, 200, 1};
    case vcsPleth: return {0, 500, 500, 0};
    case vcsPmus: return {-200, 50, 100, 1};
    case vcsVolume_LowFlow: return {0, 10000, 2000, 1};
    case vcsPressure_LowFlow: return {0, 200, 50, 0};
  }
  return {-100, 1000, 100, 0};
}

TScaleRow TrendScaleRow(TVentMonitorValueType type, int32_t m) {
  switch (type) {
    case mvtPressure:
      if (m > 60) return {0, 100, 10, 0};
      if (m > 30) return {0, 60, 10, 0};
      return {0, 30, 10, 1};
    case mvtVolTidal:
      if (m > 1000) return {0, 2000, 500, 4};
      if (m > 300) return {0, 1000, 200, 1};
      if (m > 50) return {0, 300, 100, 1};
      return {0, 50, 10, 1};
    case mvtVolMinute:
      if (m > 10000) return {0, 20000, 5000, 1};
      if (m > 5000) return {0, 10000, 2000, 0};
      if (m > 2000) return {0, 5000, 1000, 0};
      if (m > 1000) return {0, 2000, 500, 1};
      return {0, 1000, 200, 0};
    case mvtPercent: return {0, 100, 20, 1};
    case mvtBreathPerMinute:
      if (m > 200) return {0, 1000, 200, 1};
      return {0, 200, 50, 1};
    case mvtResistance:
      // Here the limit itself belongs to the larger axis: 50 already gets 0..100, 49 gets 0..50.
      if (m >= 50) return {0, 100, 20, 1};
      if (m > 10) return {0, 50, 10, 1};
      return {0, 10, 2, 1};
    case mvtCompliance:
      if (m > 100) return {0, 500, 100, 1};
      return {0, 100, 20, 1};
    case mvtTemp: return {300, 450, 50, 4};
    case mvtEtCO2: return {0, 1000, 200, 1};
    case mvtVds:
      if (m > 5000) return {0, 10000, 2000, 1};
      return {0, 5000, 1000, 1};
    case mvtVolCO2: return {0, 1000, 10, 0};
    case mvtSPO2: return {80, 100, 4, 1};
    case mvtPulse: return {0, 100, 20, 1};
    case mvtOVDiag: return {0, 7, 7, 0};
  }
  return {0, 100, 20, 1};
}

int CurveChannelOf(TVentCurveScaleParam parameter) {
  // Parameters can share a channel: 2, 3 and 8 give channel 2, and 0 and 9 give channel 0. Numbers
  // from the count upward give 0 instead of reading past the table.
  static constexpr int kMap[kVentCurveScaleParamCount] = {0, 1, 2, 2, 3, 4, 5, 6, 2, 0};
  return parameter < kVentCurveScaleParamCount ? kMap[parameter] : 0;
}

}  // namespace ventdata
