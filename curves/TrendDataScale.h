#pragma once
// The value axis of the trend graphs, on the numbers of a trend channel. It clips one pixel
// further at the far end than a live axis.

#include <cstdint>

#include "curves/CustomScale.h"

namespace ventdata {
class TCustomTrendLookupValue;
}

namespace curves {

class TTrendDataScale : public TCustomScale {
 public:
  TTrendDataScale(IScaleOwner* control, bool vertical);

  void Draw(platform::TCanvas& canvas, int32_t pos, bool showLabels) override;
  void Changed() override;
  int32_t ValueToPixel(int32_t v, bool clip) const override;
  virtual void TrendValueChanged() {}

  ventdata::TCustomTrendLookupValue* TrendValue() const { return trendValue_; }
  // None selects the registry's DefaultTrendLookup. The zero pixel is not recomputed here;
  // the graph calls Changed afterwards.
  void SetTrendValue(ventdata::TCustomTrendLookupValue* v);
  int32_t Range() const;

 protected:
  void AfterConstruction() override;

 private:
  ventdata::TCustomTrendLookupValue* trendValue_ = nullptr;  // not owned
};

}  // namespace curves
