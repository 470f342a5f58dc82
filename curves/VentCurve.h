#pragma once
// The sweep display of one live waveform of the simulation model (airway pressure, flow,
// volume, CO2, plethysmogram), with an optional second trace (tracheal over airway pressure).
// New samples are drawn left to right as one-pixel bars from the zero line with an erase bar
// a few columns ahead; the sweep starts again after MaxPeriod + 1 breaths or at the right end.
// A pressure curve carries four dashed cursors: the pressure alarm limit, the pressure limit
// setting and the pressure settings being edited. The curve registry drives it all.

#include <array>
#include <cstdint>

#include "curves/GraphLiveValue.h"
#include "curves/SweepPainter.h"

namespace curves {

class TCurveTimeScale;
class TGraphCursor;

class TVentCurve : public TGraphLiveValue, public ILiveCurve {
 public:
  explicit TVentCurve(platform::TComponent* owner);
  ~TVentCurve() override;

  // --- what the registry calls -------------------------------------------------------------
  void AdvanceTo(uint16_t index) override;
  void RestartSweep(bool clear) override;
  int32_t GetMaxPeriod() const override;
  bool Freeze() override;
  bool Unfreeze(uint16_t index) override;
  void ShowCursor(int i, int32_t v) override;
  void HideCursor(int i) override;

  // A sweep holds MaxPeriod + 1 breaths.
  uint8_t MaxPeriod() const { return static_cast<uint8_t>(GetMaxPeriod()); }
  void SetMaxPeriod(uint8_t p);

  TCurveTimeScale& TimeScale() const;
  bool IsPressure() const { return isPressure_; }
  TGraphCursor& SettingCursor(int i) const { return *settingCursors_.at(static_cast<size_t>(i)); }
  const TSweepPainter& Painter() const { return painter_; }

  void ScaleValueChanged(values::TValue* value, values::TValueEvents events) override;

 protected:
  void AfterConstruction() override;
  std::unique_ptr<TCustomScale> CreateXScale() override;
  std::unique_ptr<TCustomScale> CreateYScale() override;
  void ValueChanged(values::TValue* value, values::TValueEvents events) override;
  void DrawCaption(platform::TCanvas& canvas) override;
  void DrawData(platform::TCanvas& canvas) override;
  void Register() override;

 private:
  TSweepPainter painter_;
  bool isPressure_ = false;
  std::array<TGraphCursor*, 4> settingCursors_{};  // owned by the value axis' cursor list
};

}  // namespace curves
