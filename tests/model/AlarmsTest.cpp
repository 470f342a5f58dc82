// Alarm detection: every message bit's condition, its persistence over breaths and what clears
// it, apnoea ventilation, and the hold time-out, with the mended cases.
#include <gtest/gtest.h>

#include <vector>

#include "model/VentModel.h"
#include "tests/model/VentScenario.h"

using namespace model;

namespace {

class Alarms : public VentScenario {
 protected:
  // Records the simulated time of every change of a message set.
  struct SetRecorder {
    std::vector<std::pair<int32_t, int32_t>> changes;  // (time, new value)
    TVentModelValueLink link;
    SetRecorder(TVentModel& m, TVentMessageFlags& set)
        : link([this, &m](TVentModelValueLink&, int32_t v) { changes.emplace_back(m.SimTime, v); }) {
      link.SetValue(&set);
    }
    // Time the bit was first set, or -1.
    int32_t FirstSet(int32_t bit) const {
      for (const auto& [t, v] : changes)
        if ((v & bit) != 0) return t;
      return -1;
    }
  };
  bool Warning(int32_t bit) const { return (model->Warnings->Value & bit) != 0; }
  bool Caution(int32_t bit) const { return (model->Cautions->Value & bit) != 0; }
  bool Advisory(int32_t bit) const { return (model->Advisories->Value & bit) != 0; }
  // Steps until the next mandatory inspiration has ended.
  void NextMandatoryBreath() {
    ASSERT_TRUE(StepUntil([&] { return model->InspActive; }));
    ASSERT_TRUE(StepUntil([&] { return !model->InspActive; }));
  }
};

TEST_F(Alarms, AirwayPressureHighEndsTheBreathAndLastsUntilABreathStaysBelowTheLimit) {
  // 500 mL into 10 mL/mbar needs 55 mbar; the limit is 40.
  SetPatient({{PS_Compliance, 10}, {PS_Resistance, 5}, {PS_TubeType, 0}, {PS_PatStrength, 0}});
  SettleLung();
  Set({{VS_VENTMODE, 0}, {VS_VT, 500}, {VS_InspFlow, 30}});
  model->SetLimit(VA_Paw, 40);
  Ventilate();
  ASSERT_TRUE(StepUntil([&] { return model->Phase == bpVolumeInsp; }));
  // The filtered pressure approaches the limit (the source pressure) only asymptotically; within
  // 0.1 mbar it counts as reached.
  ASSERT_TRUE(StepUntil([&] { return Warning(0x40000); }, 400));
  EXPECT_GE(model->PawFilt, 399.0f);
  EXPECT_EQ(model->Phase, bpVolumeInsp);
  StepOnce();
  EXPECT_EQ(model->Phase, bpMandatoryExp);  // the inspiration ended at the next step
  RunSeconds(2);
  EXPECT_TRUE(Warning(0x40000));
  model->SetLimit(VA_Paw, 70);
  NextMandatoryBreath();
  EXPECT_FALSE(Warning(0x40000));
}

TEST_F(Alarms, TidalVolumeHighNeedsThreeBreathsInARowAndOneNormalBreathClearsIt) {
  QuietPatient();
  // Pressure breaths of about 750 mL against a limit of 600 mL.
  Set({{VS_VENTMODE, 2}, {VS_FREQCMV, 120}, {VS_PInsp, 20}, {VS_PEEP, 5}});
  model->SetLimit(VA_VTHi, 600);
  Ventilate();
  NextMandatoryBreath();
  NextMandatoryBreath();
  EXPECT_FALSE(Warning(0x8000));
  EXPECT_EQ(model->VTHighCount, 2);
  NextMandatoryBreath();
  EXPECT_TRUE(Warning(0x8000));
  // The limit ends each upper phase as soon as it is passed.
  EXPECT_LT(Mon(MON_Vti), 640);
  model->SetLimit(VA_VTHi, 1500);
  NextMandatoryBreath();
  EXPECT_FALSE(Warning(0x8000));
  EXPECT_EQ(model->VTHighCount, 0);
}

TEST_F(Alarms, ATidalVolumeLimitAbove4000MLSwitchesTheCheckOff) {
  QuietPatient();
  // 15 mbar into 300 mL/mbar for 4 s: about 4.5 L.
  Set({{VS_VENTMODE, 2}, {VS_FREQCMV, 60}, {VS_Ti, 400}, {VS_PInsp, 20}, {VS_PEEP, 5}});
  model->SetLimit(VA_VTHi, 4001);
  SetPatient({{PS_Compliance, 300}, {PS_Resistance, 2}});
  SettleLung();
  Ventilate();
  RunSeconds(30);
  EXPECT_GT(Mon(MON_Vti), 4001);
  EXPECT_FALSE(Warning(0x8000));
}

TEST_F(Alarms, PressureSupportTooLongNeedsThreeBreathsAndDependsOnThePatientCategory) {
  struct Case {
    int32_t patientMode;
    int32_t bit;
  };
  for (const Case c : {Case{0, 0x100}, Case{1, 0x200}, Case{2, 0x200}}) {
    SCOPED_TRACE(c.patientMode);
    TearDown();
    SetUp();
    // A slow lung keeps the support's flow above its cycle-off flow for more than 4 s.
    SetPatient({{PS_Compliance, 100}, {PS_Resistance, 45}, {PS_TubeType, 0}, {PS_PatStrength, 0}});
    SettleLung();
    Set({{VS_PatientMode, c.patientMode}, {VS_VENTMODE, 3}, {VS_PEEP, 5}, {VS_PASB, 15}});
    model->SetLimit(VA_VTHi, 4001);  // the first supports add to the lung's filling to PEEP
    Ventilate();
    RunSeconds(5);
    for (int i = 0; i < 3; ++i) {
      EXPECT_FALSE(Warning(0x300)) << i;
      model->SetPhase(bpPressureSupport);
      ASSERT_TRUE(StepUntil([&] { return model->Phase == bpBaseline; }));
      EXPECT_GT(model->PhaseTimer, 0);
      RunSeconds(8);
    }
    EXPECT_TRUE(Warning(c.bit));
    // A short one clears it.
    SetPatient({{PS_Resistance, 2}});
    model->SetPhase(bpPressureSupport);
    ASSERT_TRUE(StepUntil([&] { return model->Phase == bpBaseline; }));
    EXPECT_FALSE(Warning(0x300));
  }
}

TEST_F(Alarms, ApnoeaStartsApnoeaVentilationOneSecondAfterTheWarning) {
  struct Case {
    int32_t patientMode;
    bool neonatal;
  };
  for (const Case c : {Case{0, false}, Case{2, true}}) {
    SCOPED_TRACE(c.patientMode);
    TearDown();
    SetUp();
    QuietPatient();
    Set({{VS_PatientMode, c.patientMode}, {VS_VENTMODE, 3}, {VS_PASB, 0}, {VS_FREQAPNOE, 120},
         {VS_PApnoe, 15}});
    model->SetLimit(VA_TApnoe, 15);
    model->SetFlag(VF_APNOEAVENT, true);
    SetRecorder warnings(*model, *model->Warnings);
    SetRecorder cautions(*model, *model->Cautions);
    Ventilate();
    RunSeconds(25);
    const int32_t warned = warnings.FirstSet(0x10000);
    const int32_t started = cautions.FirstSet(0x4);
    ASSERT_GT(warned, 15000);
    // Counted down from 1000 ms in 8-ms steps, the first in the warning's own step.
    EXPECT_EQ(started - warned, 992);
    EXPECT_TRUE(model->IsApnoeaVentActive());
    EXPECT_EQ(model->CurrentMode, c.neonatal ? model->NeoApnoeaVentModel.get()
                                             : model->ApnoeaVentModel.get());
    EXPECT_FALSE(Warning(0x10000));  // the mode change cleared it
    EXPECT_TRUE(Caution(0x4));
    // Apnoea ventilation breathes at its own rate: a breath every 5 s.
    ClearEvents();
    RunSeconds(21);
    const std::vector<int32_t> d = BreathIntervals();
    ASSERT_GE(d.size(), 3u);
    for (int32_t x : d) EXPECT_EQ(x, 5000);
    if (!c.neonatal) {
      // A third of the 4996-ms cycle, the volume delivered in Ti less 100 ms.
      EXPECT_EQ(model->Ti, 1665);
      EXPECT_FLOAT_EQ(model->TargetFlow, static_cast<float>(5000.0 * 8 / 1565));
    } else {
      EXPECT_EQ(model->PUpper, 200.0f);  // PApnoe above PEEP
    }
    // The device ends it: back to the set mode, the caution goes.
    model->SetApnoeaVent(false);
    EXPECT_EQ(model->CurrentMode, model->CPAPModel.get());
    EXPECT_FALSE(Caution(0x4));
  }
}

TEST_F(Alarms, ApnoeaVentilationWithTheAdaptedStartEndsItsInspirations) {
  QuietPatient();
  Set({{VS_VENTMODE, 3}, {VS_PASB, 0}, {VS_FREQAPNOE, 120}, {VS_VTApnoe, 500}});
  model->SetLimit(VA_TApnoe, 15);
  model->SetFlag(VF_APNOEAVENT, true);
  model->SetFlag(VF_QUELLIX, true);
  Ventilate();
  RunSeconds(20);
  ASSERT_TRUE(model->IsApnoeaVentActive());
  // Apnoea ventilation: a third of the 4996-ms cycle is inspiration.
  EXPECT_EQ(model->Ti, 1665);
  RunSeconds(30);
  EXPECT_EQ(model->QuellixState, 1);  // pressure breaths by now
  int inspirations = 0;
  bool insp = false;
  for (int i = 0; i < 20000 / 8; ++i) {
    StepOnce();
    if (model->InspActive && !insp) ++inspirations;
    insp = model->InspActive;
    ASSERT_LE(model->BreathTimer, 5000);
  }
  EXPECT_EQ(inspirations, 4);
  EXPECT_NEAR(Mon(MON_Vti), 500, 40);
}

TEST_F(Alarms, APatientBreathingWithinTheApnoeaTimeNeverRaisesIt) {
  QuietPatient();
  Set({{VS_VENTMODE, 3}, {VS_PASB, 0}});
  SetPatient({{PS_FREQ, 60}, {PS_VtSpn_Target, 300}, {PS_PatStrength, 1}});
  model->SetLimit(VA_TApnoe, 15);
  SetRecorder warnings(*model, *model->Warnings);
  Ventilate();
  RunSeconds(120);
  EXPECT_EQ(warnings.FirstSet(0x10000), -1);
}

TEST_F(Alarms, TheApnoeaAlarmFiresWheneverNobodyBreathesForTheLimit) {
  struct Case {
    const char* name;
    int32_t limit, strength, target;
  };
  // The longest limit, 60 s, and a patient with strength but no volume of his own.
  for (const Case c : {Case{"60 s", 60, 0, 0}, Case{"no target", 15, 2, 0}, Case{"15 s", 15, 0, 500}}) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    QuietPatient();
    Set({{VS_VENTMODE, 3}, {VS_PASB, 0}});
    SetPatient({{PS_FREQ, 120}, {PS_VtSpn_Target, c.target}, {PS_PatStrength, c.strength}});
    model->SetLimit(VA_TApnoe, c.limit);
    SetRecorder warnings(*model, *model->Warnings);
    Ventilate();
    RunSeconds(c.limit + 5);
    EXPECT_GT(warnings.FirstSet(0x10000), c.limit * 1000);
    EXPECT_TRUE(Warning(0x10000));
    model->SetLimit(VA_TApnoe, 61);  // off: cleared at once
    EXPECT_FALSE(Warning(0x10000));
  }
}

TEST_F(Alarms, MinuteVolumeLowWaits120SAfterStandbyWhileHighIsCheckedAtOnce) {
  QuietPatient();
  Set({{VS_VENTMODE, 3}, {VS_PASB, 0}});
  model->SetLimit(VA_MVLo, 480);
  model->SetLimit(VA_TApnoe, 61);
  SetRecorder warnings(*model, *model->Warnings);
  Ventilate();
  RunSeconds(119);
  EXPECT_FALSE(Warning(0x2000));
  RunSeconds(3);
  EXPECT_TRUE(Warning(0x2000));
  EXPECT_GE(warnings.FirstSet(0x2000), 120000);
  model->SetLimit(VA_MVLo, 0);  // off: cleared at once
  EXPECT_FALSE(Warning(0x2000));

  TearDown();
  SetUp();
  QuietPatient();
  Set({{VS_VENTMODE, 0}, {VS_VT, 500}, {VS_FREQCMV, 120}});
  model->SetLimit(VA_MVHi, 300);  // 3 L/min against about 6
  Ventilate();
  RunSeconds(60);  // the minute-volume filter settles in about a minute
  EXPECT_TRUE(Warning(0x4000));
  model->SetLimit(VA_MVHi, 900);
  RunSeconds(0.1);
  EXPECT_FALSE(Warning(0x4000));
}

TEST_F(Alarms, SwitchingFlowMonitoringBackOnRaisesNoFalseMinuteVolumeLow) {
  QuietPatient();
  Set({{VS_VENTMODE, 0}, {VS_VT, 500}, {VS_FREQCMV, 120}});
  model->SetLimit(VA_MVLo, 300);
  Ventilate();
  RunSeconds(125);
  SetRecorder warnings(*model, *model->Warnings);
  model->SetFlag(VF_FLOWMONITORINGOFF, true);
  RunSeconds(5);
  EXPECT_EQ(Mon(MON_AMV), -32768);
  model->SetFlag(VF_FLOWMONITORINGOFF, false);
  RunSeconds(5);
  EXPECT_EQ(warnings.FirstSet(0x2000), -1);
  EXPECT_GT(Mon(MON_AMV), 500);
}

TEST_F(Alarms, PressureLimitedAndVolumeMissed) {
  QuietPatient();
  // 500 mL into 50 mL/mbar needs 15 mbar; the limit of 12 mbar misses by more than 10 mL.
  Set({{VS_VENTMODE, 0}, {VS_VT, 500}, {VS_InspFlow, 30}, {VS_PEEP, 5}, {VS_PMAX, 12}});
  model->SetFlag(VF_PRESSURELIMITED, true);
  Ventilate();
  NextMandatoryBreath();
  NextMandatoryBreath();
  EXPECT_FALSE(Caution(0x2));
  EXPECT_FALSE(Advisory(0x2));  // a limited breath that missed its volume is not "pressure limited"
  NextMandatoryBreath();
  EXPECT_TRUE(Caution(0x2));
  // Limited (the resistive peak would be 25 mbar), but the volume is reached: the advisory.
  model->SetSetting(VS_PMAX, 20);
  SetPatient({{PS_Resistance, 20}});
  NextMandatoryBreath();
  NextMandatoryBreath();
  EXPECT_FALSE(Caution(0x2));
  EXPECT_TRUE(Advisory(0x2));
  model->SetSetting(VS_PMAX, 60);
  NextMandatoryBreath();
  NextMandatoryBreath();
  EXPECT_FALSE(Advisory(0x2));
}

class Holds : public Alarms {
 protected:
  void SetUpCMV() {
    QuietPatient();
    Set({{VS_VENTMODE, 0}, {VS_FREQCMV, 120}, {VS_Ti, 150}});
    Ventilate();
    RunSeconds(6);
  }
};

TEST_F(Holds, AnInspiratoryHoldInExpirationStartsAHeldBreathThatEndsAfter15S) {
  SetUpCMV();
  ASSERT_TRUE(StepUntil([&] { return model->Phase == bpMandatoryExp && model->BreathTimer > 2500; }));
  EXPECT_TRUE(model->SetHold(1));
  ClearEvents();
  StepOnce();
  EXPECT_EQ(breathStarts.size(), 1u);  // a manual breath at the next step
  EXPECT_EQ(model->Phase, bpVolumeInsp);
  const int32_t start = model->SimTime;
  ASSERT_TRUE(StepUntil([&] { return model->Phase != bpVolumeInsp; }, 3000));
  EXPECT_NEAR(model->SimTime - start, 15000, 16);
  EXPECT_TRUE(Advisory(0x40));
  EXPECT_EQ(model->HoldState, 0);
  model->SetHold(0);  // releasing the key clears the advisory
  EXPECT_FALSE(Advisory(0x40));
}

TEST_F(Holds, ARepeatedRequestDoesNotExtendTheHold) {
  SetUpCMV();
  ASSERT_TRUE(StepUntil([&] { return model->Phase == bpVolumeInsp; }));
  const int32_t start = model->SimTime;
  EXPECT_TRUE(model->SetHold(1));
  RunSeconds(10);
  EXPECT_FALSE(model->SetHold(1));
  ASSERT_TRUE(StepUntil([&] { return model->HoldState == 0; }, 3000));
  // 15 s counted from the start of the held inspiration.
  EXPECT_NEAR(model->SimTime - start, 15000, 16);
}

TEST_F(Holds, AnExpiratoryHoldDelaysTheNextBreathUntilReleased) {
  SetUpCMV();
  ASSERT_TRUE(StepUntil([&] { return model->Phase == bpMandatoryExp && model->BreathTimer > 3000; }));
  EXPECT_TRUE(model->SetHold(-1));
  ClearEvents();
  RunSeconds(5);  // 3 s past the cycle
  EXPECT_TRUE(breathStarts.empty());
  model->SetHold(0);
  StepOnce();
  EXPECT_EQ(breathStarts.size(), 1u);  // due at once
}

TEST_F(Holds, AnExpiratoryHoldRequestedLateInALongExpirationStillEnds) {
  QuietPatient();
  Set({{VS_VENTMODE, 0}, {VS_FREQCMV, 20}, {VS_Ti, 150}});  // 30 s cycle
  Ventilate();
  ASSERT_TRUE(StepUntil([&] { return model->Phase == bpMandatoryExp && model->BreathTimer > 20000; }, 10000));
  EXPECT_TRUE(model->SetHold(-1));
  StepOnce();
  StepOnce();
  EXPECT_EQ(model->HoldState, 0);
  EXPECT_TRUE(Advisory(0x80));
}

TEST_F(Holds, ModeAndStandbyChangesReleaseAHold) {
  SetUpCMV();
  EXPECT_TRUE(model->SetHold(-1));
  model->SetSetting(VS_VENTMODE, 6);  // PPS refuses holds
  EXPECT_EQ(model->HoldState, 0);
  EXPECT_EQ(model->HoldTimer, 0);
  EXPECT_FALSE(model->SetHold(1));
  EXPECT_EQ(model->HoldState, 0);
  model->SetSetting(VS_VENTMODE, 0);
  EXPECT_TRUE(model->SetHold(1));
  model->SetFlag(VF_STANDBY, true);
  EXPECT_EQ(model->HoldState, 0);
  EXPECT_EQ(model->HoldTimer, 0);
}

TEST_F(Holds, TheHoldFlagsRefuseWhatTheModeRefuses) {
  QuietPatient();
  // BIPAP without an upper pressure and without support has nothing to hold.
  Set({{VS_VENTMODE, 2}, {VS_PInsp, 5}, {VS_PEEP, 5}, {VS_PASB, 0}});
  Ventilate();
  model->SetFlag(VF_INSPHOLD, true);
  EXPECT_EQ(model->Flags[VF_INSPHOLD]->Value, 0);
  EXPECT_EQ(model->HoldState, 0);
  model->SetSetting(VS_VENTMODE, 0);
  model->SetFlag(VF_INSPHOLD, true);
  EXPECT_EQ(model->HoldState, 1);
  model->SetFlag(VF_INSPHOLD, false);
  EXPECT_EQ(model->HoldState, 0);
}

}  // namespace
