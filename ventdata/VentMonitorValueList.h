#pragma once
// The trend recorder: knows every measured value, takes a trend point every 21.2 s of
// simulated time from the model's time stamp, keeps the newest point's ring position and
// owns the time and breath cursors of the trend screens. Its own integer pulses 1 for each
// new trend point and 2 for each breath sample.

#include <cstdint>
#include <memory>
#include <vector>

#include "model/VentModelValueLink.h"
#include "platform/core/Component.h"
#include "platform/core/DateTime.h"
#include "values/IntValue.h"
#include "ventdata/VentCursorValue.h"

namespace ventdata {

class TCustomVentMonitorValue;
class TTrendCursorValue;

inline constexpr int32_t kBreathSampleTicks = 181;

class TVentMonitorValueList : public values::TIntValue {
 public:
  explicit TVentMonitorValueList(platform::TComponent* owner);
  ~TVentMonitorValueList() override;

  void AddMonitor(TCustomVentMonitorValue& m);
  void RemoveMonitor(TCustomVentMonitorValue& m);
  void AddCursor(TTrendCursorValue& c);
  void RemoveCursor(TTrendCursorValue& c);
  const std::vector<TCustomVentMonitorValue*>& Monitors() const { return monitors_; }
  const std::vector<TTrendCursorValue*>& TrendCursors() const { return trendCursors_; }

  // Called by the trend time scale whenever its range changes.
  void SetCursorRange(int32_t min, int32_t max);

  TVentCursorValue& TimeCursor() const { return *timeCursor_; }
  TVentCursorValue& BreathCursor() const { return *breathCursor_; }
  platform::TDateTime NewestTime() const { return newestTime_; }
  int32_t LastTrendTime() const { return lastTrendTime_; }
  uint16_t WriteIndex() const { return writeIndex_; }
  uint16_t CursorIndex() const { return cursorIndex_; }
  uint16_t BreathIndex() const { return breathIndex_; }
  int32_t BreathCountdown() const { return breathCountdown_; }

  // The model's flags, also callable directly.
  void TimeStampChanged(int32_t t);
  void StandbyChanged(int32_t v);
  void TriggerCycleChanged(int32_t v);

 private:
  void NewTrendSample(platform::TDateTime now);
  void BreathSample();
  void CursorChanged(values::TValue* sender, values::TValueEvents events);
  void NotifyTrendCursors();
  void UpdateTimeCursorTime(int32_t position);

  std::vector<TCustomVentMonitorValue*> monitors_;
  std::vector<TTrendCursorValue*> trendCursors_;
  platform::TDateTime newestTime_ = 0;
  int32_t lastTrendTime_ = 0;
  uint16_t writeIndex_ = 0;
  uint16_t cursorIndex_ = 0;
  uint16_t breathIndex_ = 0;
  int32_t breathCountdown_ = 0;
  std::unique_ptr<model::TVentModelValueLink> timeStampLink_, standbyLink_, triggerCycleLink_;
  platform::TOwned<TVentCursorValue> timeCursor_;
  platform::TOwned<TVentCursorValue> breathCursor_;
};

// The process-wide recorder; none before CreateVentMonitorValueList and after its free.
extern TVentMonitorValueList* VentMonitorValueList;
// Creates the recorder, which acquires (and so creates) the simulation model.
void CreateVentMonitorValueList();
void FreeVentMonitorValueList();

}  // namespace ventdata
