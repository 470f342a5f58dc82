#pragma once
// The whole simulation: the ventilator (settings, modes, breath phases), the patient's lung and
// tube, the patient's own effort, the monitoring and the three alarm message sets. One shared,
// reference-counted instance; everything runs on the user-interface thread.
//
// Units inside the model: pressure 0.1 mbar, volume 0.1 mL, time ms, flow 0.1 mL per 8 ms step
// (1 unit = 0.75 L/min). Continuous state is single precision: each described operation is
// computed in double and stored into a float.
//
// The class is laid out by stage, each with the file that owns it: what outside code uses
// (the values, the run, the curve rings) first, then the run loop and settings, the mode
// models, the breath phases, the tube and lung, the patient, the monitoring and the alarm
// detection. Outside the model only these fields are read directly: VentMode, Period,
// ApnoeaPeriod, TubeID, PatPeriod, TubeTT, SimTime, SampleIndex, LiveCurves, LiveFlags,
// DisplayFlags and the value objects. The rest are public for the model's own stage functions.

#include <array>
#include <cstdint>
#include <memory>

#include "model/BreathPhase.h"
#include "model/FloatBesselFilter.h"
#include "model/IntBesselFilter.h"
#include "model/VentEnums.h"
#include "model/VentModelValue.h"
#include "model/VentModelValueLink.h"
#include "model/VentUnits.h"
#include "model/VentmodeModel.h"

namespace model {

class TVentModel;

// The procedure of the current breath phase, run once per step before the lung.
using TPhaseProc = void (*)(TVentModel& model);
// The breath check installed by the current mode model; true starts a breath.
using TBreathCheck = bool (*)(TVentModel& model);

inline constexpr int CurveChannelCount = 7;
using TCurveRing = std::array<int16_t, CurveRingSize>;
using TFlagRing = std::array<uint8_t, CurveRingSize>;

class TVentModel {
 public:
  // The first Acquire creates the instance; each Release drops one user and the last frees it.
  static TVentModel& Acquire();
  static void Release();

  TVentModel();
  ~TVentModel();
  TVentModel(const TVentModel&) = delete;
  TVentModel& operator=(const TVentModel&) = delete;

  // ==== What outside code uses: the values, the run and the outputs ==========================

  // One 55 ms tick: 8 ms steps while the simulated time is behind the target time; a step with
  // an event ends the batch early.
  void Run();

  // Accessors through the values (a write applies and announces as SetValue does).
  void SetSetting(TVentSettings index, int32_t value) { Settings[index]->SetValue(value); }
  int32_t GetSetting(TVentSettings index) const { return Settings[index]->Value; }
  void SetVentMode(int32_t mode) { SetSetting(VS_VENTMODE, mode); }
  void SetLimit(TAlarmLimits index, int32_t value) { Limits[index]->SetValue(value); }
  int32_t GetLimit(TAlarmLimits index) const { return Limits[index]->Value; }
  void SetFlag(TVentFlags index, bool on) { Flags[index]->SetValue(on ? 1 : 0); }
  bool GetFlag(TVentFlags index) const { return Flags[index]->Value > 0; }
  void SetPatient(TVentPatientSettings index, int32_t value) { Patient[index]->SetValue(value); }
  int32_t GetPatient(TVentPatientSettings index) const { return Patient[index]->Value; }

  std::array<std::unique_ptr<TVentModelInputValue>, VentSettingCount> Settings;
  std::array<std::unique_ptr<TVentModelLimitValue>, AlarmLimitCount> Limits;
  std::array<std::unique_ptr<TVentModelFlagValue>, VentFlagCount> Flags;
  std::array<std::unique_ptr<TVentModelPatientValue>, VentPatientCount> Patient;
  std::array<std::unique_ptr<TVentModelMonitorValue>, VentMonitorCount> Monitor;
  std::unique_ptr<TVentMessageFlags> Advisories, Cautions, Warnings;

  int32_t SimTime = 0;       // ms, simulated time, +8 per step (wraps)
  uint8_t VentMode = 0;      // copy of VS_VENTMODE

  // The curve sample rings (Monitoring.cpp writes them).
  std::array<TCurveRing, CurveChannelCount> LiveCurves{};
  std::array<TCurveRing, CurveChannelCount> DisplayCurves{};
  TFlagRing LiveFlags{};
  TFlagRing DisplayFlags{};
  uint16_t SampleIndex = 0;   // the newest sample, 12 bits

  // ==== Run loop and settings (VentModel.cpp, VentModel_settings.cpp) ========================

  // Called by the model values after storing a new number and before their links run.
  void ApplySetting(TVentSettings index, int32_t v);
  void ApplyLimit(TAlarmLimits index, int32_t v);
  void ApplyFlag(TVentFlags index, bool on);
  void ApplyPatient(TVentPatientSettings index, int32_t v);
  void ApplyMonitor(TVentMonitorParam index, int32_t v);
  void SetStandby(bool on);

  int32_t RefCount = 0;
  int32_t Clock = 0;         // ms, target time, +55 per Run (wraps)
  int32_t BreathTimer = 0;   // ms since the current breath started, at most 120000
  uint8_t Events = 0;        // 2 breath start (or manual breath request), 4 patient effort
  bool Standby = false;      // copy of VF_STANDBY
  bool ApnoeaVentActive = false;
  bool Updating = false;     // while set the mode model is not reselected

  // Settings in model units (Period, ApnoeaPeriod and TubeID are read outside too).
  int32_t O2 = 0;             // %
  float InspFlow = 0;         // 0.1 mL per step
  int32_t Period = 0;         // ms
  int32_t ApnoeaPeriod = 0;   // ms
  int32_t THigh = 0, TLow = 0, TiSet = 0, TASB = 0;  // ms
  int32_t VT = 0, VTApnoe = 0;                        // 0.1 mL
  int32_t PApnoe = 0, PMax = 0, PEEP = 0, IntPEEP = 0, PASB = 0, PHigh = 0, PLow = 0,
          PInsp = 0;          // 0.1 mbar
  float TriggerFlow = 0;      // 0.1 mL per step
  float FlowAssist = 0;       // 0.1 mbar per (0.1 mL per step)
  float VolAssist = 0;        // 0.1 mbar per 0.1 mL
  int32_t TubeID = 0;         // 0.1 mm
  int32_t TubeComp = 0;       // %
  uint8_t PatientMode = 0;    // 0 adult, 1 paediatric, 2 neonate
  float MMVFlow = 0;          // 0.1 mL per step that delivers VT once per Period
  float MMVBalanceMax = 0;    // 0.1 mL

  // Alarm limits in model units.
  int32_t VTHiLimit = 0;      // 0.1 mL
  int32_t PawLimit = 0;       // 0.1 mbar
  int32_t MVHiLimit = 0, MVLoLimit = 0;  // 0.01 L/min
  int32_t TApnoeLimit = 0;    // ms
  // Held as written, evaluated nowhere.
  int32_t FreqSpnHiLimit = 0, EtCO2HiLimit = 0, EtCO2LoLimit = 0, SpO2HiLimit = 0,
          SpO2LoLimit = 0, PulseHiLimit = 0, PulseLoLimit = 0;

  // Patient settings in model units (PatPeriod is read outside too).
  int32_t PatPeriod = 0;      // ms
  int32_t PatVtTarget = 0;    // 0.1 mL
  int32_t PatStrength = 0;    // 0..3
  int32_t PatTubeID = 0;      // 0.1 mm
  int32_t PatTubeType = 0;    // 0 none, 1 endotracheal, 2 tracheostomy

  // Switch copies (TubeTT is read outside too).
  bool ApnoeaVentOn = false, PressureLimitOn = false, SighOn = false, QuellixOn = false,
       FlowTriggerOn = false, TubeCompOn = false, TubeCompExpOn = false, TubeTT = false,
       NebulizerOn = false, SpO2MonOff = false, CO2MonOff = false, O2MonOff = false,
       FlowMonOff = false;

  // ==== Mode models, mode selection and holds (ModeModels.cpp, ModeSelection.cpp) ===========

  void CreateModeModels();
  void SelectModeModel();
  bool IsApnoeaVentActive() const;
  void SetApnoeaVent(bool on);
  bool SetHold(int32_t dir);
  bool RequestHold(int32_t dir);
  bool TimeCycleDue() const;
  int32_t NextCycleTime() const;

  // In creation order.
  std::unique_ptr<TVentmodeModel> StandByModel, CMVModel, SIMVModel, MMVModel, BIPAPModel,
      BIPAPAssistModel, ApnoeaVentModel, NeoApnoeaVentModel, APRVModel, CPAPModel, PPSModel;
  TVentmodeModel* CurrentMode = nullptr;  // null only during construction
  TBreathCheck BreathCheck = nullptr;

  // Mode timing and targets (ms; Single in 0.1 mbar or 0.1 mL).
  int32_t Ti = 0;                  // inspiration (upper-phase) time of the current breath
  int32_t CycleTime = 0;           // a breath is due when BreathTimer reaches it; 0 never
  int32_t LastPeriod = 0, LastTi = 0;
  int32_t TriggerWindowStart = 0;  // a patient trigger may start the breath after this
  int32_t EarlySwitchTime = 0;     // a pressure inspiration may end early from here on
  float PBase = 0, PUpper = 0;
  int32_t SighTimer = 0;
  int8_t SighCount = 0;
  uint8_t QuellixState = 0;        // 0 volume breaths, 2 first adaptation breath, 1 adapted
  float QuellixDeltaP = 0;
  float ElastanceEst = NoElastance;
  float TargetVolume = 0, TargetFlow = 0;
  float MMVBalance = 0;            // 0.1 mL
  int8_t HoldState = 0;            // -1 expiratory, 0 none, +1 inspiratory
  int32_t HoldTimer = 0;           // ms left before the hold ends

  // ==== Breath phases (BreathPhases.cpp) =====================================================

  static constexpr float NoPressureLimit = -1e9f;  // PTargetLimit: no cap
  static constexpr float NoElastance = -1e9f;      // ElastanceEst: no estimate yet

  void SetPhase(TBreathPhase n);
  void SetupPhase();
  float LimitPressure(float p) const;
  bool PatientTrigger();
  bool ASBTrigger();
  bool ASBEndTest() const;
  bool VolumeInspEnd();
  bool PressureInspEnd();
  bool AssistInspEnd();
  void SighUpdate();

  TPhaseProc PhaseProc = nullptr;
  TBreathPhase Phase = bpIdle;
  int32_t PhaseTimer = 0;
  int32_t RiseTime = 0;
  int32_t MaxASBTime = 4000;
  int32_t BaselineTimer = 0;       // time since the pressures were last published
  float PRampStart = 0;
  float PTargetLimit = NoPressureLimit;
  float VStart = 0;
  float ASBPeakFlow = 0;
  bool InspActive = false, SpontBreath = false, PawHigh = false, VTHigh = false,
       ASBTooLong = false, PressureLimited = false, VolNotReached = false, TriggerUsed = false;

  // ==== Tube and lung (VentModel_lung.cpp, VentModel_settings.cpp) ===========================

  // Lung step: flow, airway pressure and volume from the source and muscle pressures.
  void StepLung();
  // Moves the elastance 0.3 % of the way to its target.
  void UpdateElastance();
  void UpdateTubeCoefficients();

  float PatTubeK = 0;         // the patient's tube
  float SetTubeK = 0;         // the tube set for compensation
  float CompK = 0;            // the compensated part of SetTubeK
  float LungVolume = 0;       // 0.1 mL above the relaxed lung, never negative
  float Flow = 0;             // 0.1 mL per step, positive into the patient
  float Paw = 0;              // 0.1 mbar at the patient connection
  float Resistance = 0;       // 0.1 mbar per (0.1 mL per step)
  float Elastance = 0;        // 0.1 mbar per 0.1 mL
  float ElastanceTarget = 0;
  // Inputs of the lung step: the source pressure and the flow cap of the breath phase, and the
  // patient's muscle pressure (positive pulls air in).
  float PTarget = 0;
  float FlowLimit = 0;
  float Pmus = 0;

  // ==== Simulated patient (Patient.cpp) ======================================================

  void StepPatient();
  void PlanPatientBreath();
  bool IsSpontaneousSetting() const;

  int32_t PatBreathTime = 600000;
  int32_t PatBreathLen = 0;
  int32_t PatInspTime = 0;
  bool PatInspiring = false;
  float PatFlow = 0, PatFlowAmp = 0, PatVolume = 0;
  float PatT = 1;
  float PmusApproach = 1;
  int32_t CappedTarget = 2147483647, PlannedTarget = 2147483647;
  float VtRatio = 0, DriveGain = 0;
  float BreathVolume = 0, CapturedVolume = 0;
  bool CaptureRequest = false, VolumeCaptured = false;
  float ActiveExpPressure = 0, ActiveExpThreshold = 0;
  bool ActiveExp = false;
  int32_t ActiveExpTimer = 0;

  // ==== Monitoring (Monitoring.cpp) ==========================================================

  void StepMonitor();
  void PublishPressures(bool breathStart);
  void ResetMeasurements();
  void ResetMonitoring();
  void CopyCurvesToDisplay();
  void ClearLiveCurves();
  void ClearDisplayCurves();
  const TCurveRing& GetDisplayCurve(int channel) const;
  void SetMonitor(TVentMonitorParam index, int32_t v) { Monitor[index]->SetValue(v); }

  TFloatBesselFilter MVFilter, MVspnFilter;
  TIntBesselFilter FreqFilter, FMandFilter, FSpnFilter;
  float PawFilt = 0, PTrachFilt = 0, FlowFilt = 0;
  float PeakPressure = 0, MinPressure = 0;
  // The extremes a 10 s publication closed since the last mandatory breath: that breath's own
  // publication includes them, so it never shows only the moment since the 10 s mark.
  float ClosedPeakPressure = 0, ClosedMinPressure = 0;
  bool ClosedWindowHeld = false;
  float PrevFlow = 0;
  float VolInsp = 0, VolExp = 0;
  int32_t VolBaseline = 0;         // lung volume when the last inspiratory flow began
  float CO2Level = 0;
  int32_t PlethTime = 0, PlethSegStart = 0;
  int8_t PlethSegment = 0;
  int32_t SecondTimer = 0;
  int32_t StepsSinceBreath = 0, StepsSinceMand = 0, StepsSinceSpont = 0;
  // A rate is shown only once a breath of its kind has restarted its counter.
  bool BreathSeen = false, MandatorySeen = false, SpontaneousSeen = false;

  // ==== Alarm detection (AlarmDetection.cpp) =================================================

  void CheckAlarms();
  void ResetAfterModeChange();

  int32_t LastMinuteVolume = 0;
  int32_t MVLowDelay = 0;
  int32_t TimeSinceBreath = 0;
  int32_t ApnoeaVentDelay = 0;
  int8_t VTHighCount = 0, VolNotReachedCount = 0, ASBTooLongCount = 0;

 private:
  // Run loop and settings.
  void Step();
  void ApplyDefaults();
  void UpdateMMVTargets();
  // Breath phases (StepPhaseFlags runs in the monitoring step).
  void BeginPhase();
  void EndPhase();
  bool EndUpperPhase(bool ended, bool forced);
  void StepPhaseFlags();
  // Monitoring.
  void OncePerSecond();
  // Alarm detection.
  void EndInspirationAlarms();
  void EndSupportAlarms();
  void EndTidalVolumeAlarms();
};

// The single instance, or null when there is none.
extern TVentModel* VentModel;

}  // namespace model
