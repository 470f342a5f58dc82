/*
 * Turns model flags and setting edits into calls on the registered curves and loops. A tick moves
 * the curves to the new sample index and then the loops; a curve that reaches the right end
 * reports back through SweepEnd, which restarts its period or finishes a pending stop. A breath
 * updates the scales first, then restarts the sweeps whose time scale has counted enough breaths.
 * A curve stop goes from none through pending to frozen, and breaths restart nothing until it is
 * back at none.
 */
#include "curves/VentCurveList.h"

#include <algorithm>

#include "curves/VentTimeScaleValue.h"
#include "model/VentModel.h"
#include "platform/core/Numbers.h"
#include "platform/core/ScopeGuard.h"
#include "values/Value.h"
#include "ventdata/VentCurveScaleValueList.h"
#include "ventdata/VentScaleValue.h"

namespace curves {

using values::TValue;
using values::TValueEvents;
using values::veEditState;
using values::veText;
using values::veValue;
using values::veVisible;

TVentCurveList* VentCurves = nullptr;

namespace {
// Settings are in mbar, the cursors in the samples' 0.1 mbar.
int32_t Tenths(int64_t mbar) { return platform::Saturate32(mbar * 10); }
}  // namespace

// The model is acquired here and released as the destructor's last step, so it is held for as long
// as the links point at its values.
TVentCurveList::TVentCurveList() {
  model::TVentModel& model = model::TVentModel::Acquire();
  VentCurves = this;
  autoScaleDelay_ = kAutoScaleDelayTicks;
  defaultCurveScale_ = platform::CreateUnowned<ventdata::TVentCurveScaleValue>();

  auto modelLink = [this](void (TVentCurveList::*handler)(int32_t), model::TVentModelValue* value) {
    auto link = std::make_unique<model::TVentModelValueLink>(
        [this, handler](model::TVentModelValueLink&, int32_t v) { (this->*handler)(v); });
    link->SetValue(value);
    return link;
  };
  // Tick takes no argument, so this link needs its own lambda instead of the modelLink helper.
  timeStampLink_ =
      std::make_unique<model::TVentModelValueLink>([this](model::TVentModelValueLink&, int32_t) { Tick(); });
  timeStampLink_->SetValue(model.Flags[model::VF_TIMESTAMP].get());
  standbyLink_ = modelLink(&TVentCurveList::StandbyChanged, model.Flags[model::VF_STANDBY].get());
  triggerLink_ = modelLink(&TVentCurveList::BreathTrigger, model.Flags[model::VF_TRIGGER_CYCLE].get());
  curveStopLink_ = modelLink(&TVentCurveList::CurveStop, model.Flags[model::VF_CURVESTOP].get());
  loopsRefLink_ = modelLink(&TVentCurveList::LoopsReference, model.Flags[model::VF_LOOPSREF].get());
  pawLimitLink_ = modelLink(&TVentCurveList::PawLimitChanged, model.Limits[model::VA_Paw].get());

  auto valueLink = [this](void (TVentCurveList::*handler)(TValue*, TValueEvents)) {
    return std::make_unique<values::TValueLink>(
        [this, handler](TValue* v, TValueEvents e) { (this->*handler)(v, e); });
  };
  // These links start without a value and get one through TVentCurveControl. Pinsp and PHigh share
  // one handler and PEEP and PLow another, so each pair moves the same cursor.
  pLimitLink_ = valueLink(&TVentCurveList::PLimitChanged);
  pinspLink_ = valueLink(&TVentCurveList::HighPressureChanged);
  peepLink_ = valueLink(&TVentCurveList::LowPressureChanged);
  pHighLink_ = valueLink(&TVentCurveList::HighPressureChanged);
  pLowLink_ = valueLink(&TVentCurveList::LowPressureChanged);
  pasbLink_ = valueLink(&TVentCurveList::PASBChanged);
  timeUnit_ = "s";
}

TVentCurveList::~TVentCurveList() {
  // Nothing may call in while the values go.
  timeStampLink_.reset();
  standbyLink_.reset();
  triggerLink_.reset();
  curveStopLink_.reset();
  loopsRefLink_.reset();
  pawLimitLink_.reset();
  pLimitLink_.reset();
  pinspLink_.reset();
  peepLink_.reset();
  pHighLink_.reset();
  pLowLink_.reset();
  pasbLink_.reset();
  // This points into timeScaleValues_, so it is dropped before the values are destroyed.
  frozenScale_ = nullptr;
  timeScaleValues_.clear();
  defaultCurveScale_.reset();
  if (VentCurves == this) VentCurves = nullptr;
  model::TVentModel::Release();
}

// A value's position in the vector is its period, so the gaps below have to be filled as well: a
// first request for period 2 makes 0, 1 and 2, and LongestPeriod becomes 2. Negative periods count
// as 0. The vector holds owning pointers, so a reference handed out earlier survives its growth.
TVentTimeScaleValue& TVentCurveList::TimeScaleValue(int32_t period) {
  period = std::max(period, 0);
  while (static_cast<size_t>(period) >= timeScaleValues_.size()) {
    const int32_t next = static_cast<int32_t>(timeScaleValues_.size());
    timeScaleValues_.push_back(platform::CreateUnowned<TVentTimeScaleValue>(next));
  }
  return *timeScaleValues_[static_cast<size_t>(period)];
}

bool TVentCurveList::HoldsTimeScaleValue(const TVentTimeScaleValue& v) const {
  return std::any_of(timeScaleValues_.begin(), timeScaleValues_.end(),
                     [&](const platform::TOwned<TVentTimeScaleValue>& p) { return p.get() == &v; });
}

// --- the model's flags ------------------------------------------------------------------------

void TVentCurveList::Tick() {
  // Without a model the last index stands.
  tickIndex_ = model::VentModel ? model::VentModel->SampleIndex : tickIndex_;
  if (autoScaleDelay_ > 0) --autoScaleDelay_;
  // While this is set, SweepEnd only notes that the freeze is due. Freezing at once would stop the
  // curves later in the list one tick short of the others.
  inTick_ = true;
  freezeDue_ = false;
  platform::WithEnd([&] { curves_.ForEach([&](ILiveCurve& c) { c.AdvanceTo(tickIndex_); }); },
                    [this] { inTick_ = false; });
  // Every curve has reached this tick's index before any of them freezes.
  if (freezeDue_ && freezeState_ == fsPending) CompleteFreeze();
  freezeDue_ = false;
  // Loops have no part in the curve stop and advance in any freeze state.
  loops_.ForEach([&](ILiveLoop& l) { l.AdvanceTo(tickIndex_); });
}

void TVentCurveList::AutoScale() {
  // The delay holds back the value axes only; the time axes below are updated on each call.
  if (autoScaleDelay_ <= 0 && ventdata::VentCurveScaleValueList) ventdata::VentCurveScaleValueList->UpdateScales();
  for (size_t i = 0; i < timeScaleValues_.size(); ++i) timeScaleValues_[i]->UpdateScale();
}

void TVentCurveList::BreathTrigger(int32_t v) {
  if (v <= 0) return;
  AutoScale();
  // No sweep restarts and no loop begins while a curve stop is pending or complete.
  if (freezeState_ != fsNone) return;
  // The restart is synchronised, so the sweep starts on this breath and counts from here. The test
  // on the freeze state comes first, so breaths during a stop are not counted.
  for (size_t p = 0; p < timeScaleValues_.size(); ++p)
    if (timeScaleValues_[p]->CountBreath()) Restart(static_cast<int32_t>(p), true, false);
  // Read once, so that all loops get the same answer. The state then moves to captured, and later
  // breaths leave the reference as it is.
  const bool capture = loopRefState_ == lrRequested;
  loops_.ForEach([&](ILiveLoop& l) { l.NewBreath(capture); });
  if (capture) loopRefState_ = lrCaptured;
}

// Scales are updated first so that the sweeps start on the new ranges. With synchronized false the
// next breath restarts the sweep whatever its count; with true a full set of breaths must pass.
void TVentCurveList::Restart(int32_t period, bool synchronized, bool clear) {
  AutoScale();
  curves_.ForEach([&](ILiveCurve& c) {
    if (period < 0 || c.GetMaxPeriod() == period) c.RestartSweep(clear);
  });
  if (period < 0) {
    for (auto& v : timeScaleValues_) v->SetSynchronized(synchronized);
  } else if (static_cast<size_t>(period) < timeScaleValues_.size()) {
    timeScaleValues_[static_cast<size_t>(period)]->SetSynchronized(synchronized);
  }
}

void TVentCurveList::SweepEnd(int32_t period) {
  // A pending stop waits for the longest sweep, while shorter ones go on restarting. With periods
  // 0 and 2 made, the end of a period 0 sweep restarts it and the end of a period 2 sweep
  // completes the freeze.
  if (freezeState_ == fsPending && period == LongestPeriod()) {
    if (inTick_) freezeDue_ = true;  // completed once the whole tick has been drawn
    else CompleteFreeze();
    return;
  }
  // The sweep ran out of width before its breaths were counted, so it goes on unsynchronised and
  // the next breath realigns it.
  Restart(period, false, false);
}

void TVentCurveList::CompleteFreeze() {
  // The model makes its copy before the first curve freezes, so all curves freeze against the same
  // samples.
  if (model::VentModel) model::VentModel->CopyCurvesToDisplay();
  curves_.ForEach([](ILiveCurve& c) { c.Freeze(); });
  freezeState_ = fsFrozen;
}

void TVentCurveList::ScaleRangeChanged(int32_t period) { Restart(period, false, true); }

void TVentCurveList::CurveStop(int32_t v) {
  // A repeated flag is ignored; otherwise a second stop would turn a completed freeze back into a
  // pending one.
  if ((v != 0) == (freezeState_ != fsNone)) return;
  if (v > 0) {
    freezeState_ = fsPending;
    // Without any curve there is no time axis to hold.
    frozenScale_ = timeScaleValues_.empty() ? nullptr : timeScaleValues_.back().get();
    // The longest time axis is held from the request on, because the sweep still being drawn on it
    // is the one that completes the stop.
    if (frozenScale_) frozenScale_->Freeze();
    return;
  }
  const uint8_t was = freezeState_;
  freezeState_ = fsNone;
  freezeDue_ = false;
  if (TVentTimeScaleValue* s = std::exchange(frozenScale_, nullptr)) s->Unfreeze();
  // A stop lifted while still pending never froze the curves, so only the time axis had to be
  // released.
  if (was == fsFrozen) curves_.ForEach([&](ILiveCurve& c) { c.Unfreeze(tickIndex_); });
}

void TVentCurveList::LoopsReference(int32_t v) {
  if ((v != 0) == (loopRefState_ != lrNone)) return;
  if (v > 0) {
    loopRefState_ = lrRequested;
    return;
  }
  // A request withdrawn before the next breath has captured nothing, so the loops need no call.
  if (loopRefState_ == lrCaptured) loops_.ForEach([](ILiveLoop& l) { l.ClearReference(); });
  loopRefState_ = lrNone;
}

void TVentCurveList::StandbyChanged(int32_t v) {
  // Acts on leaving standby, not on entering it.
  if (v != 0) return;
  Restart(-1, false, false);
  // Set after the restart, whose own AutoScale still goes by the old delay.
  autoScaleDelay_ = kAutoScaleDelayTicks;
}

void TVentCurveList::PawLimitChanged(int32_t v) {
  AutoScale();
  // A limit of 40 mbar puts the cursor at 400.
  ShowCursor(kPawLimitCursor, Tenths(v));
}

// --- cursors ------------------------------------------------------------------------------------

void TVentCurveList::ShowCursor(int i, int32_t v) {
  curves_.ForEach([&](ILiveCurve& c) { c.ShowCursor(i, v); });
}

void TVentCurveList::HideCursor(int i) {
  curves_.ForEach([&](ILiveCurve& c) { c.HideCursor(i); });
}

void TVentCurveList::FollowEdit(int i, TValue* v, TValueEvents events, int32_t offset) {
  if (!v || !(events.Has(veEditState) || events.Has(veText))) return;
  // The sum is formed in 64 bits and then saturated, so an extreme edit value plus offset cannot
  // wrap round.
  if (v->IsEditing()) ShowCursor(i, Tenths(int64_t{v->GetEditValue()} + offset));
  else HideCursor(i);
}

void TVentCurveList::PLimitChanged(TValue*, TValueEvents events) {
  TValue* v = pLimitLink_->Value();
  if (!v) return;
  // This cursor shows the setting itself, not an edit, and stays for as long as the value is
  // visible.
  if (events.Has(veValue) || events.Has(veVisible)) {
    if (v->GetVisible()) ShowCursor(kPLimitCursor, Tenths(v->AsInteger()));
    else HideCursor(kPLimitCursor);
  }
  FollowEdit(kLowPressureCursor, v, events, 0);
}

void TVentCurveList::LowPressureChanged(TValue* sender, TValueEvents events) {
  FollowEdit(kLowPressureCursor, sender, events, 0);
}

void TVentCurveList::HighPressureChanged(TValue* sender, TValueEvents events) {
  FollowEdit(kHighPressureCursor, sender, events, 0);
}

void TVentCurveList::PASBChanged(TValue*, TValueEvents events) {
  // The pressure support stands on PEEP: the setting in mbar, as the values are.
  const int32_t peep = model::VentModel ? model::VentModel->GetSetting(model::VS_PEEP) : 0;
  // With PEEP at 5, editing a support of 10 puts the cursor at (10 + 5) x 10 = 150.
  FollowEdit(kHighPressureCursor, pasbLink_->Value(), events, peep);
}

}  // namespace curves
