/*
 * Samples the measured values on simulated time and moves the trend cursors along with the data.
 * The model's timestamp drives TimeStampChanged, which takes one trend sample per elapsed period
 * and counts down to a breath sample; a positive trigger-cycle flag takes a breath sample at once.
 * Each sample advances its ring index and then pulses the recorder's own value, 1 for trend and 2
 * for breath, before returning it to 0. The monitors share one write index, which keeps their
 * rings aligned in time.
 */
#include "ventdata/VentMonitorValueList.h"

#include <algorithm>

#include "model/VentModel.h"
#include "model/VentModelValue.h"
#include "ventdata/TrendCursorValue.h"
#include "ventdata/TrendRing.h"
#include "ventdata/VentMonitorValue.h"

namespace ventdata {

using model::TVentModel;
using model::TVentModelValueLink;

using values::TValueEvents;
using values::veData;
using values::veText;
using values::veValue;

TVentMonitorValueList* VentMonitorValueList = nullptr;

namespace {
platform::TOwned<TVentMonitorValueList>* gRecorder = nullptr;

// Compares addresses, so an item registered twice is still sampled or notified once per round.
template <class T>
void AddOnce(std::vector<T*>& list, T& item) {
  if (std::find(list.begin(), list.end(), &item) == list.end()) list.push_back(&item);
}
template <class T>
void RemoveFrom(std::vector<T*>& list, T& item) {
  list.erase(std::remove(list.begin(), list.end(), &item), list.end());
}
}  // namespace

void CreateVentMonitorValueList() {
  if (VentMonitorValueList) return;
  gRecorder = new platform::TOwned<TVentMonitorValueList>(platform::CreateUnowned<TVentMonitorValueList>());
  VentMonitorValueList = gRecorder->get();
}

void FreeVentMonitorValueList() {
  platform::TOwned<TVentMonitorValueList>* recorder = std::exchange(gRecorder, nullptr);
  VentMonitorValueList = nullptr;  // values freed after this no longer unregister
  delete recorder;
}

TVentMonitorValueList::TVentMonitorValueList(platform::TComponent* owner) : values::TIntValue(owner) {
  TVentModel& model = TVentModel::Acquire();
  // Starting from the model's present time puts the first trend sample one full period later.
  lastTrendTime_ = model.SimTime;
  newestTime_ = platform::Now();
  timeStampLink_ = std::make_unique<TVentModelValueLink>(
      [this](TVentModelValueLink&, int32_t v) { TimeStampChanged(v); });
  standbyLink_ = std::make_unique<TVentModelValueLink>(
      [this](TVentModelValueLink&, int32_t v) { StandbyChanged(v); });
  triggerCycleLink_ = std::make_unique<TVentModelValueLink>(
      [this](TVentModelValueLink&, int32_t v) { TriggerCycleChanged(v); });
  timeStampLink_->SetValue(model.Flags[model::VF_TIMESTAMP].get());
  standbyLink_->SetValue(model.Flags[model::VF_STANDBY].get());
  triggerCycleLink_->SetValue(model.Flags[model::VF_TRIGGER_CYCLE].get());

  timeCursor_ = platform::CreateUnowned<TVentCursorValue>();
  timeCursor_->SetRange(-4074, 0);
  timeCursor_->SetAsInteger(0);
  timeCursor_->SetTime(newestTime_);
  // Assigned after the cursor's set-up, so those calls do not run CursorChanged.
  timeCursor_->OnChange = [this](values::TValue* sender, TValueEvents events) { CursorChanged(sender, events); };
  breathCursor_ = platform::CreateUnowned<TVentCursorValue>();
  breathCursor_->SetRange(-100, 0);
  breathCursor_->SetAsInteger(0);
  breathCursor_->OnChange = [](values::TValue*, TValueEvents) {};
}

TVentMonitorValueList::~TVentMonitorValueList() {
  // The lists hold plain pointers, so clearing them frees no monitor or cursor. The links are
  // detached further down, before the model is released.
  monitors_.clear();
  trendCursors_.clear();
  timeCursor_.reset();
  breathCursor_.reset();
  timeStampLink_.reset();
  standbyLink_.reset();
  triggerCycleLink_.reset();
  TVentModel::Release();
}

void TVentMonitorValueList::AddMonitor(TCustomVentMonitorValue& m) { AddOnce(monitors_, m); }
void TVentMonitorValueList::RemoveMonitor(TCustomVentMonitorValue& m) { RemoveFrom(monitors_, m); }
void TVentMonitorValueList::AddCursor(TTrendCursorValue& c) { AddOnce(trendCursors_, c); }
void TVentMonitorValueList::RemoveCursor(TTrendCursorValue& c) { RemoveFrom(trendCursors_, c); }

// A timestamp behind the last trend time gives a negative difference and takes no trend sample,
// but it still counts towards the next breath sample.
void TVentMonitorValueList::TimeStampChanged(int32_t t) {
  // Simulated time wraps at 32 bits: compare the unsigned difference. Points taken together
  // carry one wall-clock time.
  bool first = true;
  platform::TDateTime now = 0;
  while (static_cast<int32_t>(static_cast<uint32_t>(t) - static_cast<uint32_t>(lastTrendTime_)) >=
         kTrendPeriodMs) {
    // Advances by whole periods and not to t, so leftover time counts towards the next point:
    // after 2.5 periods two samples are taken and half a period remains.
    lastTrendTime_ = static_cast<int32_t>(static_cast<uint32_t>(lastTrendTime_) + kTrendPeriodMs);
    if (first) now = platform::Now();
    first = false;
    NewTrendSample(now);
  }
  // Counts timestamp changes, not milliseconds. BreathSample reloads the count, so a trigger cycle
  // also postpones this timed sample.
  if (--breathCountdown_ <= 0) BreathSample();
}

void TVentMonitorValueList::StandbyChanged(int32_t v) {
  // Leaving standby starts a full countdown, whatever was left from before.
  if (v == 0) breathCountdown_ = kBreathSampleTicks;
}

void TVentMonitorValueList::TriggerCycleChanged(int32_t v) {
  if (v > 0) BreathSample();
}

void TVentMonitorValueList::UpdateTimeCursorTime(int32_t position) {
  // Positions are points back from the newest: minus kTrendPointsPerDay lies one day earlier.
  timeCursor_->SetTime(newestTime_ + position / kTrendPointsPerDay);
}

void TVentMonitorValueList::NotifyTrendCursors() {
  // A cursor's observers may free cursors: call only those still registered.
  const std::vector<TTrendCursorValue*> cursors = trendCursors_;
  for (TTrendCursorValue* c : cursors)
    if (std::find(trendCursors_.begin(), trendCursors_.end(), c) != trendCursors_.end()) c->NotifyCursor();
}

void TVentMonitorValueList::NewTrendSample(platform::TDateTime now) {
  newestTime_ = now;
  // The position is relative to the newest point and stays the same, so the cursor slides forward
  // in time with each sample.
  const int32_t p = timeCursor_->GetEditValue();
  // The mask wraps the index from kTrendRingSize - 1 to 0, which works only while the ring size is
  // a power of two.
  writeIndex_ = static_cast<uint16_t>((writeIndex_ + 1) & (kTrendRingSize - 1));
  cursorIndex_ = TrendRingAdd(writeIndex_, p);
  UpdateTimeCursorTime(p);
  timeCursor_->Change({veText, veData});
  for (TCustomVentMonitorValue* m : monitors_)
    if (TTrendBuffer* ring = m->TrendBuffer()) (*ring)[writeIndex_] = TrendPoint(m->GetAsInteger());
  // Called after the rings are written, so the cursors read the new point.
  NotifyTrendCursors();
  SetAsInteger(1);
  // Back to 0, so that the next sample's 1 is a change again.
  SetAsInteger(0);
}

void TVentMonitorValueList::BreathSample() {
  breathCountdown_ = kBreathSampleTicks;
  // Wraps like the trend index, but advances separately from it.
  breathIndex_ = static_cast<uint16_t>((breathIndex_ + 1) & (kTrendRingSize - 1));
  SetAsInteger(2);
  SetAsInteger(0);
}

void TVentMonitorValueList::CursorChanged(values::TValue*, TValueEvents events) {
  // Events without value or text move nothing, so they are not passed to the trend cursors.
  if (!events.Has(veValue) && !events.Has(veText)) return;
  // Reads the edit value, so the trend cursors follow the knob while the edit is still open.
  const int32_t p = timeCursor_->GetEditValue();
  cursorIndex_ = TrendRingAdd(writeIndex_, p);
  NotifyTrendCursors();
  UpdateTimeCursorTime(p);
}

void TVentMonitorValueList::SetCursorRange(int32_t min, int32_t max) {
  TVentCursorValue& c = *timeCursor_;
  values::WithUpdate(c, [&] {
    c.SetRange(min, max);
    // Widened to 64 bits so that extreme limits cannot overflow the subtraction.
    const int64_t span = std::abs(static_cast<int64_t>(max) - min);
    // Wide ranges take about 200 knob steps to cross: a span of 1000 steps by 5 and 4074 by 20,
    // while 200 or less moves point by point.
    c.SetStepSize(span <= 200 ? 1 : static_cast<int32_t>(span / 200));
    // Pulls a cursor left outside the new range to the nearer end: at -500 with a range of -100 to
    // 0 it moves to -100.
    const int32_t v = c.GetEditValue();
    if (v < min) c.SetEditValue(min);
    else if (v > max) c.SetEditValue(max);
  });
}

}  // namespace ventdata
