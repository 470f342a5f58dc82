#pragma once
// The recorded history of one measured value as bars, one per pixel column, the newest point
// at the right edge over 1 to 24 hours; where the trend value has a spontaneous part, that
// part in grey over the total. The time axis shows the clock times of its two ends; while the
// trend cursor is moved a solid blue line marks its position. The trend registry tells it of
// new points, range changes and the cursor.

#include <cstdint>

#include "curves/GraphValue.h"
#include "ventdata/TrendRing.h"

namespace ventdata {
class TCustomVentMonitorValue;
class TLookupTrendStoreValue;
}  // namespace ventdata

namespace curves {

class TGraphCursor;
class TTrendDataScale;
class TTrendTimeScale;

class TCustomTrendGraph : public TGraphValue, public ITrendGraph {
 public:
  explicit TCustomTrendGraph(platform::TComponent* owner);
  ~TCustomTrendGraph() override;

  void NewPoint() override;
  void RangeChanged() override;
  void SetCursor(bool shown, int32_t value) override;

  virtual const ventdata::TTrendBuffer* GetTrendBuffer(const ventdata::TCustomVentMonitorValue* monitor) const;
  virtual uint16_t GetTrendIndex() const;

  TTrendTimeScale& TimeAxis() const;
  TTrendDataScale& DataAxis() const;
  TGraphCursor* CursorLine() const { return cursorLine_; }
  uint16_t TrendIndex() const { return trendIndex_; }
  const ventdata::TTrendBuffer* Buffer1() const { return buffer1_; }
  const ventdata::TTrendBuffer* Buffer2() const { return buffer2_; }

 protected:
  void AfterConstruction() override;
  virtual std::unique_ptr<TCustomScale> CreateTimeScale();
  virtual std::unique_ptr<TCustomScale> CreateDataScale();
  std::unique_ptr<TCustomScale> CreateXScale() override { return CreateTimeScale(); }
  std::unique_ptr<TCustomScale> CreateYScale() override { return CreateDataScale(); }
  void ValueChanged(values::TValue* value, values::TValueEvents events) override;
  void DrawCaption(platform::TCanvas& canvas) override;
  void DrawData(platform::TCanvas& canvas) override;
  void Register() override;

 private:
  // The rings of the data axis' trend value (they come and go with its trend stores).
  void ResolveBuffers();

  TGraphCursor* cursorLine_ = nullptr;  // owned by the time axis' cursor list
  const ventdata::TTrendBuffer* buffer1_ = nullptr;
  const ventdata::TTrendBuffer* buffer2_ = nullptr;
  uint16_t trendIndex_ = 0;
};

class TTrendGraph : public TCustomTrendGraph {
 public:
  using TCustomTrendGraph::TCustomTrendGraph;
  ventdata::TLookupTrendStoreValue* LookupValue() const;
  void SetLookupValue(ventdata::TLookupTrendStoreValue* v);
};

}  // namespace curves
