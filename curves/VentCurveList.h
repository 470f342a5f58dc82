#pragma once
// The curve registry: ties every live curve and loop to the simulation model and to the
// pressure settings. At each model time stamp it advances them all, at each breath it
// re-ranges the scales, restarts the sweeps that have counted their breaths and starts new
// loops; it runs the curve stop (freeze) and the reference loop, and places the setting
// cursors on the pressure curves. It owns the time-axis scale values, one per sweep period.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "curves/GraphInterfaces.h"
#include "curves/GraphList.h"
#include "model/VentModelValueLink.h"
#include "platform/core/Component.h"
#include "values/ValueEvents.h"
#include "values/ValueLink.h"

namespace ventdata {
class TVentCurveScaleValue;
}
namespace values {
class TValue;
}

namespace curves {

class TVentTimeScaleValue;

// The cursors of a pressure curve.
inline constexpr int kPawLimitCursor = 0;
inline constexpr int kPLimitCursor = 1;
inline constexpr int kLowPressureCursor = 2;
inline constexpr int kHighPressureCursor = 3;

// Frame ticks after start and after standby during which the value axes keep their rows.
inline constexpr int32_t kAutoScaleDelayTicks = 109;

class TVentCurveList {
 public:
  enum TFreezeState : uint8_t { fsNone = 0, fsPending = 1, fsFrozen = 2 };
  enum TLoopRefState : uint8_t { lrNone = 0, lrRequested = 1, lrCaptured = 2 };

  TVentCurveList();
  ~TVentCurveList();
  TVentCurveList(const TVentCurveList&) = delete;
  TVentCurveList& operator=(const TVentCurveList&) = delete;

  // Each once; a second call changes nothing.
  void AddCurve(ILiveCurve& curve) { curves_.Add(curve); }
  void AddLoop(ILiveLoop& loop) { loops_.Add(loop); }
  void Remove(ILiveCurve& curve) { curves_.Remove(curve); }
  void Remove(ILiveLoop& loop) { loops_.Remove(loop); }
  size_t CurveCount() const { return curves_.Count(); }
  size_t LoopCount() const { return loops_.Count(); }

  // Makes the values of every period up to P on first use.
  TVentTimeScaleValue& TimeScaleValue(int32_t period);
  bool HoldsTimeScaleValue(const TVentTimeScaleValue& v) const;
  size_t TimeScaleValueCount() const { return timeScaleValues_.size(); }
  // The highest period any curve has asked for; -1 before the first.
  int32_t LongestPeriod() const { return static_cast<int32_t>(timeScaleValues_.size()) - 1; }

  // Period -1: every curve.
  void Restart(int32_t period, bool synchronized, bool clear);
  // A curve's sweep of that period reached the right end.
  void SweepEnd(int32_t period);
  void ScaleRangeChanged(int32_t period);
  void AutoScale();
  void ShowCursor(int i, int32_t v);
  void HideCursor(int i);

  // The model's flags and the pressure limit (also callable directly).
  void Tick();
  void BreathTrigger(int32_t v);
  void StandbyChanged(int32_t v);
  void CurveStop(int32_t v);
  void LoopsReference(int32_t v);
  void PawLimitChanged(int32_t v);

  // The setting values; attached by TVentCurveControl.
  values::TValueLink& PLimitLink() { return *pLimitLink_; }
  values::TValueLink& PinspLink() { return *pinspLink_; }
  values::TValueLink& PEEPLink() { return *peepLink_; }
  values::TValueLink& PHighLink() { return *pHighLink_; }
  values::TValueLink& PLowLink() { return *pLowLink_; }
  values::TValueLink& PASBLink() { return *pasbLink_; }
  void PLimitChanged(values::TValue* v, values::TValueEvents events);
  void LowPressureChanged(values::TValue* v, values::TValueEvents events);
  void HighPressureChanged(values::TValue* v, values::TValueEvents events);
  void PASBChanged(values::TValue* v, values::TValueEvents events);

  ventdata::TVentCurveScaleValue& DefaultCurveScale() { return *defaultCurveScale_; }
  const std::string& TimeUnit() const { return timeUnit_; }
  void SetTimeUnit(const std::string& u) { timeUnit_ = u; }
  uint16_t TickIndex() const { return tickIndex_; }
  uint8_t FreezeState() const { return freezeState_; }
  uint8_t LoopRefState() const { return loopRefState_; }
  int32_t AutoScaleDelay() const { return autoScaleDelay_; }

 private:
  void CompleteFreeze();
  // Cursor I follows the edit of V: shown at (edit value + offset) x 10 while V is open.
  void FollowEdit(int i, values::TValue* v, values::TValueEvents events, int32_t offset);

  uint16_t tickIndex_ = 0;
  uint8_t freezeState_ = fsNone;
  uint8_t loopRefState_ = lrNone;
  TGraphList<ILiveCurve> curves_;
  TGraphList<ILiveLoop> loops_;
  int32_t autoScaleDelay_ = kAutoScaleDelayTicks;
  platform::TOwned<ventdata::TVentCurveScaleValue> defaultCurveScale_;
  std::vector<platform::TOwned<TVentTimeScaleValue>> timeScaleValues_;
  TVentTimeScaleValue* frozenScale_ = nullptr;  // the one a pending or completed stop froze
  bool inTick_ = false;
  bool freezeDue_ = false;  // a sweep of the longest period ended during this tick
  std::unique_ptr<model::TVentModelValueLink> timeStampLink_, standbyLink_, triggerLink_, curveStopLink_,
      loopsRefLink_, pawLimitLink_;
  std::unique_ptr<values::TValueLink> pLimitLink_, pinspLink_, peepLink_, pHighLink_, pLowLink_, pasbLink_;
  std::string timeUnit_ = "s";
};

// The process-wide curve registry; none outside CreateGraphRegistries .. FreeGraphRegistries.
extern TVentCurveList* VentCurves;

}  // namespace curves
