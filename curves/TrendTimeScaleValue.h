#pragma once
// The time-axis scale of the trend graphs: its numbers count trend points back from the
// newest (-169 is 169 points before it), and a label shows the clock time of that point.
// One value serves every trend graph; its range is 1, 3, 6, 12 or 24 hours.

#include <cstdint>
#include <string>

#include "ventdata/VentScaleValue.h"

namespace curves {

class TCustomTrendTimeScaleValue : public ventdata::TVentScaleValue {
 public:
  using ventdata::TVentScaleValue::TVentScaleValue;
  // "hh:nn" of the point V away from the recorder's newest one.
  void FormatValue(int32_t v, std::string& s) const override;
};

inline constexpr int kTrendRangeCount = 5;

class TTrendTimeScaleValue : public TCustomTrendTimeScaleValue {
 public:
  using TCustomTrendTimeScaleValue::TCustomTrendTimeScaleValue;

  void AutoScale() override;
  void DoChange(values::TValue* sender, values::TValueEvents events) override;

  uint8_t RangeIndex() const { return rangeIndex_; }
  // 0..4 pick 1, 3, 6, 12 or 24 h; any other index is ignored.
  void SetRangeIndex(int32_t i);
  // The points the range holds: its time div 21.2 s.
  static int32_t RangePoints(int rangeIndex);

 private:
  uint8_t rangeIndex_ = 0;
};

}  // namespace curves
