#pragma once
// The auto-scaling tables: which axis a curve channel or a trend channel gets for the largest
// number it holds. Rows are tried top to bottom; M of 2147483647 means no data.

#include <cstdint>

#include "ventdata/VentDataEnums.h"

namespace ventdata {

struct TScaleRow {
  int32_t Min = 0, Max = 0, LabelStep = 0, MinorTicks = 0;
  bool operator==(const TScaleRow&) const = default;
};

// M in curve-sample units (0.1 mbar, 0.1 L/min, 0.1 mL); for the pressure channel, ten times
// the pressure alarm limit.
TScaleRow CurveScaleRow(TVentCurveScaleParam parameter, int32_t m);
// M in the units of the measured values.
TScaleRow TrendScaleRow(TVentMonitorValueType type, int32_t m);

// The model's curve channel of a curve-scale parameter (0 airway pressure .. 6 tracheal).
int CurveChannelOf(TVentCurveScaleParam parameter);

}  // namespace ventdata
