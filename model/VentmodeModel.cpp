// The mode-model base and the standby model.

#include "model/VentmodeModel.h"

#include "model/StandByModel.h"
#include "model/VentModel.h"

namespace model {

void TVentmodeModel::SettingsChanged() {}

void TVentmodeModel::Activate() {
  // Only MMV keeps a minute-volume balance.
  if (this != Model.MMVModel.get()) Model.MMVBalance = 0;
  Model.BreathCheck = [](TVentModel& m) { return m.TimeCycleDue(); };
  if (Model.CurrentMode == nullptr) Model.Phase = bpIdle;
  Model.CurrentMode = this;
  SettingsChanged();
  Model.TimeSinceBreath = 0;
}

void TVentmodeModel::StartBreath() {}

bool TVentmodeModel::Hold(int8_t /*dir*/, int32_t& elapsed) {
  elapsed = 0;
  Model.HoldState = 0;
  return false;
}

void TStandByModel::Activate() {
  TVentmodeModel::Activate();
  Model.SetPhase(bpIdle);
  Model.TimeSinceBreath = -1000;
}

}  // namespace model
