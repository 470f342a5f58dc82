// Placeholders for the stages that the breath phases, the mode models, the patient and the
// monitoring provide: standby and breath phase 0 only. Each goes away as its real
// implementation lands.
#include "model/StandByModel.h"
#include "model/VentModel.h"

// ---- mode models ------------------------------------------------------------------------------

void TVentmodeModel::SettingsChanged() {}

// CurrentMode is set before SettingsChanged, so the model is already the active one when it takes
// over the settings. Phase is forced to 0 only when no mode was active before.
void TVentmodeModel::Activate() {
  Model.BreathCheck = [](TVentModel& m) { return m.TimeCycleDue(); };
  if (Model.CurrentMode == nullptr) Model.Phase = 0;
  Model.CurrentMode = this;
  SettingsChanged();
  Model.TimeSinceBreath = 0;
}

void TVentmodeModel::StartBreath() {}

// Refuses every hold. Through SetHold the refusal reaches ApplyFlag, which then takes the switch
// back.
bool TVentmodeModel::Hold(int8_t /*dir*/, int32_t& elapsed) {
  elapsed = 0;
  Model.HoldState = 0;
  return false;
}

void TStandByModel::Activate() {
  TVentmodeModel::Activate();
  Model.SetPhase(0);
  // Must follow the base activation, which sets this to 0.
  Model.TimeSinceBreath = -1000;
}

void TVentModel::CreateModeModels() { StandByModel = std::make_unique<TStandByModel>(*this); }

void TVentModel::SelectModeModel() {
  if (Updating) return;
  TVentmodeModel* chosen = StandByModel.get();
  // The active model is not activated again, since that would restart TimeSinceBreath on every
  // settings change.
  if (chosen != CurrentMode) chosen->Activate();
}

bool TVentModel::IsApnoeaVentActive() const { return false; }

void TVentModel::SetApnoeaVent(bool on) {
  if (Standby) return;
  ApnoeaVentActive = on;
  SelectModeModel();
}

bool TVentModel::SetHold(int32_t dir) {
  if (dir == 0) Advisories->SetBits(0xC0, false);
  return RequestHold(dir);
}

// Asking for the direction already held returns false but restarts the timer at 15000. After a
// granted hold the elapsed part is deducted: 2000 leaves 13000. Without a hold the timer stays 0.
bool TVentModel::RequestHold(int32_t dir) {
  int32_t elapsed = 0;
  bool result = false;
  if (dir != HoldState && CurrentMode != nullptr)
    result = CurrentMode->Hold(static_cast<int8_t>(dir), elapsed);
  HoldTimer = 0;
  if (HoldState != 0) HoldTimer = 15000 - elapsed;
  return result;
}

bool TVentModel::TimeCycleDue() const {
  // A CycleTime of 0 means the phase has no time limit, and a hold suspends the cycling.
  return CycleTime > 0 && HoldState == 0 && BreathTimer >= CycleTime;
}

// ---- breath phases ----------------------------------------------------------------------------

namespace {
void IdlePhase(TVentModel&) {}
}  // namespace

void TVentModel::SetPhase(uint8_t n) {
  // Entering the current phase again must not restart its timers and targets.
  if (n == Phase) return;
  Phase = n;
  SetupPhase();
}

void TVentModel::SetupPhase() {
  // Lies far below any real pressure, so it acts as no limit.
  PTargetLimit = -1e9f;
  BreathTimer = 0;
  PTarget = 0;
  PBase = 0;
  FlowLimit = 240;
  LastPeriod = 0;
  CycleTime = 0;
  PhaseProc = IdlePhase;
  MaxASBTime = PatientMode != 0 ? 1500 : 4000;
  PRampStart = Paw;
  PhaseTimer = 0;
}

// ---- patient and monitoring -------------------------------------------------------------------

void TVentModel::StepPatient() {}

// The mask wraps 4095 to 0, the length of a curve ring.
void TVentModel::StepMonitor() { SampleIndex = static_cast<uint16_t>((SampleIndex + 1) & 0xFFF); }

void TVentModel::ResetMonitoring() {}

void TVentModel::ResetMeasurements() {
  ClearLiveCurves();
  ResetMonitoring();
  TimeSinceBreath = 0;
  Flags[VF_PATIENT_TRIGGER]->SetValue(0);
  Flags[VF_NEBULIZER]->SetValue(0);
  // 0x3C keeps the four monitoring-off bits 0x4 to 0x20 set by ApplyFlag, because those switches
  // are not reset here.
  Advisories->SetValue(Advisories->Value & 0x3C);
  Cautions->SetValue(0);
  Warnings->SetValue(Warnings->Value & 0x100000);
}

void TVentModel::CopyCurvesToDisplay() {
  DisplayCurves = LiveCurves;
  DisplayFlags = LiveFlags;
}

void TVentModel::ClearLiveCurves() {
  for (auto& ring : LiveCurves) ring.fill(0);
  LiveFlags.fill(0);
}

void TVentModel::ClearDisplayCurves() {
  for (auto& ring : DisplayCurves) ring.fill(0);
  DisplayFlags.fill(0);
}

const TCurveRing& TVentModel::GetDisplayCurve(int channel) const {
  // A channel outside the range is moved to the nearest end, so the reference is valid for any
  // argument.
  return DisplayCurves[static_cast<size_t>(channel < 0 ? 0 : channel >= CurveChannelCount ? CurveChannelCount - 1 : channel)];
}
