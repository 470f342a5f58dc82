#include "model/VentModel.h"

#include <exception>

#include "platform/core/Numbers.h"

namespace model {

TVentModel* VentModel = nullptr;

namespace {

// Wrapping addition on the 32-bit clocks: they pass 2^31 ms after about 24.8 days.
int32_t AddWrapping(int32_t a, int32_t b) {
  return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}

// Any strength 0..3 serves until the patient panel writes its preset; 1 is a weak effort that
// still breathes.
constexpr int32_t kDefaultPatStrength = 1;

}  // namespace

TVentModel& TVentModel::Acquire() {
  if (VentModel == nullptr) {
    try {
      new TVentModel();  // stores itself in VentModel first, so constructor side effects see it
    } catch (...) {
      VentModel = nullptr;
      throw;
    }
  }
  ++VentModel->RefCount;
  return *VentModel;
}

void TVentModel::Release() {
  if (VentModel == nullptr) return;
  if (--VentModel->RefCount <= 0) {
    TVentModel* model = VentModel;
    delete model;  // the destructor clears VentModel
    VentModel = nullptr;
  }
}

TVentModel::TVentModel() {
  VentModel = this;
  Clock = 0;
  SimTime = 0;

  for (int i = 0; i < VentSettingCount; ++i)
    Settings[i] = std::make_unique<TVentModelInputValue>(*this, static_cast<TVentSettings>(i));
  for (int i = 0; i < AlarmLimitCount; ++i)
    Limits[i] = std::make_unique<TVentModelLimitValue>(*this, static_cast<TAlarmLimits>(i));
  for (int i = 0; i < VentFlagCount; ++i)
    Flags[i] = std::make_unique<TVentModelFlagValue>(*this, static_cast<TVentFlags>(i));
  for (int i = 0; i < VentPatientCount; ++i)
    Patient[i] = std::make_unique<TVentModelPatientValue>(*this, static_cast<TVentPatientSettings>(i));
  for (int i = 0; i < VentMonitorCount; ++i)
    Monitor[i] = std::make_unique<TVentModelMonitorValue>(*this, static_cast<TVentMonitorParam>(i));

  // The five filters are members; the message sets follow them.
  Advisories = std::make_unique<TVentMessageFlags>(*this);
  Cautions = std::make_unique<TVentMessageFlags>(*this);
  Warnings = std::make_unique<TVentMessageFlags>(*this);

  // The curve and flag rings are members, zero-filled.
  CreateModeModels();

  PatBreathTime = 600000;  // the patient's first breath may start at the first step

  ApplyDefaults();

  Flags[VF_STANDBY]->SetValue(1);

  SetupPhase();
}

void TVentModel::ApplyDefaults() {
  // The mode first, so that its model is current while the other settings arrive.
  SetSetting(VS_VENTMODE, 3);

  struct SettingDefault {
    TVentSettings index;
    int32_t value;
  };
  // Index order. VS_PatientMode and VS_PApnoe default to 0, which their values already hold.
  static constexpr SettingDefault kSettings[] = {
      {VS_O2Konz, 30},       {VS_InspFlow, 18},      {VS_FREQCMV, 120},      {VS_FREQBIPAP, 120},
      {VS_FREQAPNOE, 120},   {VS_THigh, 167},        {VS_TLow, 333},         {VS_Ti, 167},
      {VS_TASB, 20},         {VS_VT, 500},           {VS_VTApnoe, 500},      {VS_PMAX, 40},
      {VS_PEEP, 5},          {VS_IntPEEP, 5},        {VS_PASB, 0},           {VS_PHigh, 15},
      {VS_PLow, 5},          {VS_PInsp, 15},         {VS_TriggerFlow, 50},   {VS_CMVTriggerFlow, 2},
      {VS_FlowAssist, 0},    {VS_VolAssist, 0},      {VS_TubusID, 80},       {VS_TubusComp, 80},
      {VS_BODYWEIGHT_A, 750}, {VS_BODYWEIGHT_P, 75}, {VS_PatientMode, 0},    {VS_PApnoe, 0},
  };
  for (const SettingDefault& d : kSettings) SetSetting(d.index, d.value);

  static constexpr int32_t kLimits[AlarmLimitCount] = {995, 50, 900, 480, 500, 15,
                                                       60,  30, 100, 90,  100, 30};
  for (int i = 0; i < AlarmLimitCount; ++i) SetLimit(static_cast<TAlarmLimits>(i), kLimits[i]);

  static constexpr int32_t kPatient[VentPatientCount] = {130, 500, kDefaultPatStrength, 4, 50, 80, 1};
  for (int i = 0; i < VentPatientCount; ++i)
    SetPatient(static_cast<TVentPatientSettings>(i), kPatient[i]);
}

TVentModel::~TVentModel() {
  CurrentMode = nullptr;
  StandByModel.reset();
  CMVModel.reset();
  SIMVModel.reset();
  MMVModel.reset();
  BIPAPModel.reset();
  BIPAPAssistModel.reset();
  ApnoeaVentModel.reset();
  NeoApnoeaVentModel.reset();
  APRVModel.reset();
  CPAPModel.reset();
  PPSModel.reset();
  // The values detach the links still attached to them.
  for (auto& v : Settings) v.reset();
  for (auto& v : Limits) v.reset();
  for (auto& v : Flags) v.reset();
  for (auto& v : Patient) v.reset();
  for (auto& v : Monitor) v.reset();
  Advisories.reset();
  Cautions.reset();
  Warnings.reset();
  if (VentModel == this) VentModel = nullptr;
}

void TVentModel::Run() {
  Clock = AddWrapping(Clock, 55);
  // A throwing link must not leave the batch half reported: the cycle flag goes back to 0, the
  // time stamp is published and the events are cleared before the first exception propagates,
  // so no event is reported twice.
  std::exception_ptr pending;
  auto guarded = [&pending](auto&& action) {
    try {
      action();
    } catch (...) {
      if (!pending) pending = std::current_exception();
    }
  };
  while (platform::TickDiff(static_cast<uint32_t>(Clock), static_cast<uint32_t>(SimTime)) > 0) {
    SimTime = AddWrapping(SimTime, 8);
    guarded([this] { Step(); });
    if (Events != 0) {
      guarded([this] { Flags[VF_TRIGGER_CYCLE]->SetValue(Events); });
      guarded([this] { Flags[VF_TRIGGER_CYCLE]->SetValue(0); });
      break;
    }
    if (pending) break;
  }
  guarded([this] { Flags[VF_TIMESTAMP]->SetValue(SimTime); });
  Events = 0;
  if (pending) std::rethrow_exception(pending);
}

void TVentModel::Step() {
  if (BreathTimer < 120000) BreathTimer += 8;
  if ((Events & 2) != 0 || (BreathCheck != nullptr && BreathCheck(*this))) {
    CurrentMode->StartBreath();
    BreathTimer = 0;
    Events = 2;
  }
  StepPatient();
  if (PhaseProc != nullptr) PhaseProc(*this);
  StepLung();
  StepMonitor();
}

void TVentModel::SetStandby(bool on) {
  if (on == Standby) return;
  Standby = on;
  ApnoeaVentActive = false;

  ResetMeasurements();

  BreathTimer = TiSet;
  Flags[VF_CURVESTOP]->SetValue(0);
  Flags[VF_LOOPSREF]->SetValue(0);

  if (on) {
    for (auto& m : Monitor) m->SetValue(-32768);
  } else {
    if (!O2MonOff) Monitor[MON_O2]->SetValue(GetSetting(VS_O2Konz));
    Monitor[MON_Resistance]->SetValue(GetPatient(PS_Resistance));
    Monitor[MON_Compliance]->SetValue(GetPatient(PS_Compliance));
    Monitor[MON_Temp]->SetValue(370);
    Monitor[MON_etCO2]->SetValue(39);
    Monitor[MON_VdsToVT]->SetValue(14);
    Monitor[MON_SpO2]->SetValue(99);
    Monitor[MON_VolCO2]->SetValue(100);
    Monitor[MON_Vds]->SetValue(400);
    Monitor[MON_Pulse]->SetValue(68);
    Monitor[MON_MVLeak]->SetValue(6);
    Monitor[MON_P01]->SetValue(-32768);
    Monitor[MON_PEEPi]->SetValue(-32768);
    Advisories->SetValue(Advisories->Value & 0x3C);
    Cautions->SetValue(0);
    Warnings->SetValue(0);
  }

  MVLowDelay = 120000;
  SelectModeModel();
  UpdateTubeCoefficients();

  Events = 0;
  Flags[VF_TRIGGER_CURVE_HOME]->Pulse(1);
}

}  // namespace model
