// The choice of the current mode model, apnoea ventilation and the hold requests.

#include <algorithm>
#include <memory>

#include "model/ModeModels.h"
#include "model/StandByModel.h"
#include "model/VentModel.h"
#include "platform/core/Numbers.h"

namespace model {

namespace {
// A hold lasts at most this long in all, counting the time already spent in the held phase.
constexpr int32_t kMaxHoldTime = 15000;
}  // namespace

void TVentModel::CreateModeModels() {
  StandByModel = std::make_unique<TStandByModel>(*this);
  CMVModel = std::make_unique<TCMVModel>(*this);
  SIMVModel = std::make_unique<TSIMVModel>(*this);
  MMVModel = std::make_unique<TMMVModel>(*this);
  BIPAPModel = std::make_unique<TBIPAPModel>(*this);
  BIPAPAssistModel = std::make_unique<TBIPAPAssistModel>(*this);
  ApnoeaVentModel = std::make_unique<TApnoeaVntModel>(*this);
  NeoApnoeaVentModel = std::make_unique<TNeoApnoeaVentModel>(*this);
  APRVModel = std::make_unique<TAPRVModel>(*this);
  CPAPModel = std::make_unique<TCPAPModel>(*this);
  PPSModel = std::make_unique<TPPSModel>(*this);
}

void TVentModel::SelectModeModel() {
  if (Updating) return;
  TVentmodeModel* chosen = nullptr;
  if (Standby) {
    chosen = StandByModel.get();
  } else if (ApnoeaVentActive) {
    chosen = PatientMode == 2 ? NeoApnoeaVentModel.get() : ApnoeaVentModel.get();
  } else {
    int m = VentMode;
    if (GetSetting(VS_FREQBIPAP) == 0) {
      if (m == 1 || m == 2) {
        m = 3;  // SIMV and BIPAP without a rate run as CPAP
      } else if (m == 0 || m == 4 || m == 7) {
        struct UpdatingScope {
          bool& flag;
          explicit UpdatingScope(bool& f) : flag(f) { flag = true; }
          ~UpdatingScope() { flag = false; }
        } scope(Updating);
        SetSetting(VS_FREQBIPAP, GetSetting(VS_FREQCMV));
      }
    }
    switch (m) {
      case 1: chosen = SIMVModel.get(); break;
      case 2: chosen = BIPAPModel.get(); break;
      case 3: chosen = CPAPModel.get(); break;
      case 4: chosen = MMVModel.get(); break;
      case 5: chosen = APRVModel.get(); break;
      case 6: chosen = PPSModel.get(); break;
      case 7: chosen = BIPAPAssistModel.get(); break;
      default: chosen = CMVModel.get(); break;
    }
  }
  if (chosen == CurrentMode) return;
  // A hold belongs to the breath of the mode that granted it: a mode or standby change ends it.
  HoldState = 0;
  HoldTimer = 0;
  chosen->Activate();
  ResetAfterModeChange();
}

bool TVentModel::IsApnoeaVentActive() const {
  return CurrentMode != nullptr &&
         (CurrentMode == ApnoeaVentModel.get() || CurrentMode == NeoApnoeaVentModel.get());
}

void TVentModel::SetApnoeaVent(bool on) {
  if (Standby) return;
  ApnoeaVentActive = on;
  SelectModeModel();
}

bool TVentModel::SetHold(int32_t dir) {
  if (dir == 0) Advisories->SetBits(0xC0, false);
  return RequestHold(dir);
}

bool TVentModel::RequestHold(int32_t dir) {
  // A repeated request neither restarts the hold nor extends it.
  if (dir == HoldState) return false;
  int32_t elapsed = 0;
  bool result = false;
  if (CurrentMode != nullptr) result = CurrentMode->Hold(static_cast<int8_t>(dir), elapsed);
  // Releasing always ends the hold, also in a mode that refuses holds.
  if (dir == 0) HoldState = 0;
  HoldTimer = 0;
  // At least one step, so that a hold whose phase already lasted 15 s still ends.
  if (HoldState != 0) HoldTimer = std::clamp(kMaxHoldTime - std::max(0, elapsed), 8, kMaxHoldTime);
  return result;
}

bool TVentModel::TimeCycleDue() const {
  return CycleTime > 0 && HoldState == 0 && BreathTimer >= CycleTime;
}

int32_t TVentModel::NextCycleTime() const {
  // A breath started early by a trigger lengthens the next cycle by the time it came early, so
  // the mandatory rate holds on average.
  int64_t next = int64_t{Period} - 4;
  if (BreathTimer < CycleTime) next += int64_t{CycleTime} - BreathTimer;
  return platform::Saturate32(next);
}

}  // namespace model
