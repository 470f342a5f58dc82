/*
 * Keeps a live graph pointed at the right sample rings. A change of the lookup value arrives in
 * ValueChanged, which hands the two scales of its reference to the scale links, picks channels and
 * buffers from them and passes the first scale to the value axis. Freeze and Unfreeze swap the
 * same pointers between live and frozen rings, so ResolveBuffers has to run after a change of the
 * scales as well as of isFrozen_.
 */
#include "curves/GraphLiveValue.h"

#include "curves/LiveScale.h"
#include "model/VentModel.h"
#include "ventdata/ScaleRows.h"
#include "ventdata/VentScaleRefValue.h"
#include "ventdata/VentScaleValue.h"

namespace curves {

using values::TValue;
using values::TValueEvents;

uint8_t CurveChannelOfScale(const ventdata::TVentScaleValue* scale) {
  // A null scale fails the cast like a scale of another kind and ends at channel 0.
  const auto* curve = dynamic_cast<const ventdata::TVentCurveScaleValue*>(scale);
  return curve ? static_cast<uint8_t>(ventdata::CurveChannelOf(curve->Parameter())) : 0;
}

TGraphLiveValue::TGraphLiveValue(platform::TComponent* owner) : TGraphValue(owner) {}

void TGraphLiveValue::AfterConstruction() {
  TGraphValue::AfterConstruction();
  lastIndex_ = model::VentModel ? model::VentModel->SampleIndex : 0;
  scale1Link_ = std::make_unique<values::TValueLink>([this](TValue* v, TValueEvents e) { ScaleValueChanged(v, e); });
  scale2Link_ = std::make_unique<values::TValueLink>([this](TValue* v, TValueEvents e) { ScaleValueChanged(v, e); });
  ResolveBuffers();
}

TGraphLiveValue::~TGraphLiveValue() {
  scale1Link_.reset();
  scale2Link_.reset();
}

std::unique_ptr<TCustomScale> TGraphLiveValue::CreateYScale() { return CreateScale<TCurveDataScale>(this, true); }

TCustomLiveScale& TGraphLiveValue::ValueAxis() const { return static_cast<TCustomLiveScale&>(YScale()); }

ventdata::TLookupScaleValue* TGraphLiveValue::LookupValue() const {
  return dynamic_cast<ventdata::TLookupScaleValue*>(LookupLink().Value());
}

void TGraphLiveValue::SetLookupValue(ventdata::TLookupScaleValue* v) { LookupLink().SetValue(v); }

// Null while the link does not exist yet: the base class builds, lays out and registers the graph
// before AfterConstruction here makes the links.
ventdata::TVentScaleValue* TGraphLiveValue::Scale1() const {
  return scale1Link_ ? static_cast<ventdata::TVentScaleValue*>(scale1Link_->Value()) : nullptr;
}

ventdata::TVentScaleValue* TGraphLiveValue::Scale2() const {
  return scale2Link_ ? static_cast<ventdata::TVentScaleValue*>(scale2Link_->Value()) : nullptr;
}

void TGraphLiveValue::ResolveBuffers() {
  if (!model::VentModel) return;
  model::TVentModel& m = *model::VentModel;
  auto ring = [&](uint8_t channel) -> const model::TCurveRing* {
    return isFrozen_ ? &m.GetDisplayCurve(channel) : &m.LiveCurves[channel];
  };
  rings_.Channel1 = Scale1() ? CurveChannelOfScale(Scale1()) : 0;
  rings_.Buffer1 = ring(rings_.Channel1);
  // Buffer2 alone tells whether there is a second trace; Channel2 keeps its former value when the
  // second scale goes.
  rings_.Buffer2 = nullptr;
  if (Scale2()) {
    rings_.Channel2 = CurveChannelOfScale(Scale2());
    rings_.Buffer2 = ring(rings_.Channel2);
  }
  rings_.Flags = isFrozen_ ? &m.DisplayFlags : &m.LiveFlags;
}

void TGraphLiveValue::ValueChanged(TValue* value, TValueEvents events) {
  if (!events.Has(values::veList)) return;
  ventdata::TVentScaleValue* s1 = nullptr;
  ventdata::TVentScaleValue* s2 = nullptr;
  ventdata::TLookupScaleValue* lookup = LookupValue();
  ventdata::TVentScaleRefValue* ref = lookup ? lookup->ScaleRef() : nullptr;
  if (ref && (value == lookup || value == ref)) {
    s1 = ref->Scale1();
    s2 = ref->Scale2();
  }
  // The links come first, because ResolveBuffers and the axis read the scales back through them.
  scale1Link_->SetValue(s1);
  scale2Link_->SetValue(s2);
  ResolveBuffers();
  ValueAxis().SetScaleValue(Scale1());  // none: the registry's default curve scale
  InvalidateBackground();
}

void TGraphLiveValue::ScaleValueChanged(TValue* value, TValueEvents events) {
  // Only the first scale spans the value axis, so a new range of the second one moves nothing.
  if (value && value == Scale1() && events.Has(values::veRange)) {
    ValueAxis().Changed();
    InvalidateBackground();
  }
}

// The buffered picture and lastIndex_ stay as they are; only the source of later drawing changes.
bool TGraphLiveValue::Freeze() {
  if (isFrozen_ || HasOption(Options(), gvoNoFreeze)) return false;
  isFrozen_ = true;
  ResolveBuffers();
  return true;
}

bool TGraphLiveValue::Unfreeze(uint16_t index) {
  if (!isFrozen_) return false;
  isFrozen_ = false;
  ResolveBuffers();
  // Drawing resumes at the caller's index, and the invalid picture is rendered again from the live
  // rings.
  lastIndex_ = index;
  InvalidateBackground();
  return true;
}

}  // namespace curves
