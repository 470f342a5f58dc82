/*
 * Feeds the model's message sets into the lamp state and paints the two bars from it. Each value
 * link's callback runs UpdateFromModel, and Tick advances the blink. Their results go through
 * Changed, which redraws just when the lamp bits differ. Enabling starts the animation and reads
 * the sets; disabling clears the state.
 */
#include "simdevice/AlarmLamps.h"

#include "model/VentModel.h"
#include "model/VentModelValueLink.h"
#include "platform/gfx/Canvas.h"

namespace simdevice {

using namespace platform;
using model::TVentMessageFlags;
using model::TVentModel;
using model::TVentModelValue;
using model::TVentModelValueLink;

namespace {
uint8_t Count(const std::unique_ptr<TVentMessageFlags>& set) { return static_cast<uint8_t>(set->BitCount()); }
}  // namespace

TAlarmLamps::TAlarmLamps(TComponent* owner) : TDeviceLED(owner) {
  model_ = &TVentModel::Acquire();
  TVentModel& model = *model_;
  SetTransparent(true);
  auto link = [this](TVentModelValue& v) {
    auto l = std::make_unique<TVentModelValueLink>([this](TVentModelValueLink&, int32_t) { UpdateFromModel(); });
    l->SetValue(&v);
    return l;
  };
  advisories_ = link(*model.Advisories);
  cautions_ = link(*model.Cautions);
  warnings_ = link(*model.Warnings);
}

void TAlarmLamps::AfterConstruction() {
  TDeviceLED::AfterConstruction();
  SetEnabled(false);  // the device frame enables the lamps in standby and ventilation
}

TAlarmLamps::~TAlarmLamps() {
  // The links are attached to values of the model, so they go before this user's hold on it is
  // released.
  advisories_.reset();
  cautions_.reset();
  warnings_.reset();
  TVentModel::Release();
}

void TAlarmLamps::Changed(bool changed) {
  if (changed) Redraw(0);
}

void TAlarmLamps::UpdateFromModel() {
  // Nothing is stored while disabled; EnabledChanged reads the sets afresh on enabling.
  if (!Enabled()) return;
  Changed(lamps_.SetCounts(Count(model_->Warnings), Count(model_->Cautions), Count(model_->Advisories)));
}

void TAlarmLamps::Reset() { Changed(lamps_.Reset()); }

void TAlarmLamps::EnabledChanged() {
  TDeviceLED::EnabledChanged();
  if (Enabled()) {
    SetAnimated(true);
    UpdateFromModel();
  } else {
    // Reset zeroes the counts too, so after the next enabling SetCounts sees a nonzero count as
    // new and sets its bit again.
    Reset();
    SetAnimated(false);
  }
}

void TAlarmLamps::StateChanged(uint8_t removed, uint8_t added) {
  if ((removed | added) & kLedTest) Changed(lamps_.SetTest((LEDState() & kLedTest) != 0));
}

void TAlarmLamps::Tick() { Changed(lamps_.Tick()); }

void TAlarmLamps::SetBounds(int32_t left, int32_t top, int32_t width, int32_t height) {
  TDeviceLED::SetBounds(left, top, width, height);
  // The client size follows from the new bounds, so the base call must come first.
  regions_ = MakeLampRegions(ClientWidth(), ClientHeight());
}

void TAlarmLamps::Paint() {
  TCanvas& c = Canvas();
  c.Brush.Style = TBrushStyle::bsSolid;
  c.Brush.Color = RedLampColor(lamps_.LampState());
  c.FillRegion(regions_.Top);
  c.Brush.Color = YellowLampColor(lamps_.LampState());
  c.FillRegion(regions_.Bottom);
}

}  // namespace simdevice
