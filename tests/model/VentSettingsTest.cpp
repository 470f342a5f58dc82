// Conversion of every setting, limit, switch and patient setting into model units, with the
// couplings and side effects.
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>
#include <vector>

#include "model/VentModel.h"

using namespace model;

namespace {

// Every test acquires the model in SetUp and releases it in TearDown, so the pointer is good only
// inside a test body. The tests count on the starting state of a newly acquired model: standby on,
// CPAP as the mode, an 8.0 mm tube and no measured values.
class VentSettingsTest : public ::testing::Test {
 protected:
  void SetUp() override { model = &TVentModel::Acquire(); }
  void TearDown() override { TVentModel::Release(); }
  // Clears the standby switch through the ordinary flag path. Tests that look at the running mode,
  // at measured values or at tube compensation need this first, because in standby the model holds
  // those back.
  void LeaveStandby() { model->SetFlag(VF_STANDBY, false); }

  TVentModel* model = nullptr;
};

// One row of the integer table. The field is read through a function so that one loop can check
// members of different integer types, each widened to int32_t by the return type.
struct IntConversion {
  TVentSettings index;
  int32_t value;
  std::function<int32_t(const TVentModel&)> field;
  int32_t expected;
};

// Rates are tenths of a breath per minute and become periods in milliseconds as 600000 / rate, so
// 120 gives 5000 and 70 gives 8571. Times in hundredths of a second, volumes and pressures are
// multiplied by 10. Oxygen, tube size, tube compensation and the mode numbers pass unchanged.
TEST_F(VentSettingsTest, IntegerSettingsConvertIntoModelUnits) {
  // The edge rows pin the rules at the ends. An apnoea rate of 0 gives INT_MAX instead of a
  // division by zero, a product too large for 32 bits saturates, and a period never rounds down to
  // 0: 600000 / 2000000 is 0.3 but yields 1. A CMV rate of 5 is the lowest that still converts.
  const IntConversion cases[] = {
      {VS_O2Konz, 45, [](const TVentModel& m) { return m.O2; }, 45},
      {VS_FREQCMV, 120, [](const TVentModel& m) { return m.Period; }, 5000},
      {VS_FREQCMV, 70, [](const TVentModel& m) { return m.Period; }, 8571},
      {VS_FREQCMV, 5, [](const TVentModel& m) { return m.Period; }, 120000},
      {VS_FREQAPNOE, 150, [](const TVentModel& m) { return m.ApnoeaPeriod; }, 4000},
      {VS_FREQAPNOE, 0, [](const TVentModel& m) { return m.ApnoeaPeriod; }, INT_MAX},
      {VS_THigh, 200, [](const TVentModel& m) { return m.THigh; }, 2000},
      {VS_TLow, 50, [](const TVentModel& m) { return m.TLow; }, 500},
      {VS_Ti, 100, [](const TVentModel& m) { return m.TiSet; }, 1000},
      {VS_TASB, 0, [](const TVentModel& m) { return m.TASB; }, 0},
      {VS_VT, 450, [](const TVentModel& m) { return m.VT; }, 4500},
      {VS_VTApnoe, 300, [](const TVentModel& m) { return m.VTApnoe; }, 3000},
      {VS_PMAX, 30, [](const TVentModel& m) { return m.PMax; }, 300},
      {VS_PEEP, 8, [](const TVentModel& m) { return m.PEEP; }, 80},
      {VS_IntPEEP, 3, [](const TVentModel& m) { return m.IntPEEP; }, 30},
      {VS_PASB, 10, [](const TVentModel& m) { return m.PASB; }, 100},
      {VS_PHigh, 25, [](const TVentModel& m) { return m.PHigh; }, 250},
      {VS_PLow, 2, [](const TVentModel& m) { return m.PLow; }, 20},
      {VS_PInsp, 20, [](const TVentModel& m) { return m.PInsp; }, 200},
      {VS_PApnoe, 12, [](const TVentModel& m) { return m.PApnoe; }, 120},
      {VS_TubusID, 75, [](const TVentModel& m) { return m.TubeID; }, 75},
      {VS_TubusComp, 50, [](const TVentModel& m) { return m.TubeComp; }, 50},
      {VS_PatientMode, 2, [](const TVentModel& m) { return m.PatientMode; }, 2},
      {VS_VENTMODE, 5, [](const TVentModel& m) { return m.VentMode; }, 5},
      // Out-of-range numbers are converted as they come, without overflow.
      {VS_VT, INT_MAX, [](const TVentModel& m) { return m.VT; }, INT_MAX},
      {VS_PEEP, -3, [](const TVentModel& m) { return m.PEEP; }, -30},
      {VS_FREQCMV, 2000000, [](const TVentModel& m) { return m.Period; }, 1},
  };
  // All rows run on the same model without a reset, so a row may only rely on the setting it
  // writes itself.
  for (const IntConversion& c : cases) {
    model->SetSetting(c.index, c.value);
    EXPECT_EQ(c.field(*model), c.expected) << VentSettingNames[c.index] << " = " << c.value;
  }
}

// The floating-point counterpart of the integer row. The expected value is a float, so the
// comparison happens in the precision in which the model stores the result.
struct FloatConversion {
  TVentSettings index;
  int32_t value;
  std::function<float(const TVentModel&)> field;
  float expected;
};

// Flows become tenths of a millilitre per 8 ms. An inspiratory flow of 60 L/min is 60 x 8 / 6 =
// 80, while the trigger flow is set in tenths of a litre per minute, so 30 is 30 x 8 / 60 = 4.
TEST_F(VentSettingsTest, FlowAndAssistSettingsConvertIntoSinglePrecision) {
  // Flow assist is divided by 80 and volume assist by 10000. The expected quotients that are not
  // exact in binary are written as double divisions cast once to float, because dividing in float
  // could differ in the last bit.
  const FloatConversion cases[] = {
      {VS_InspFlow, 60, [](const TVentModel& m) { return m.InspFlow; }, 80.0f},
      {VS_InspFlow, 18, [](const TVentModel& m) { return m.InspFlow; }, 24.0f},
      {VS_InspFlow, 1, [](const TVentModel& m) { return m.InspFlow; }, static_cast<float>(8.0 / 6)},
      {VS_TriggerFlow, 30, [](const TVentModel& m) { return m.TriggerFlow; }, 4.0f},
      {VS_TriggerFlow, 25, [](const TVentModel& m) { return m.TriggerFlow; }, static_cast<float>(200.0 / 60)},
      {VS_FlowAssist, 40, [](const TVentModel& m) { return m.FlowAssist; }, 0.5f},
      {VS_VolAssist, 2500, [](const TVentModel& m) { return m.VolAssist; }, 0.25f},
      {VS_VolAssist, 1, [](const TVentModel& m) { return m.VolAssist; }, static_cast<float>(1 / 10000.0)},
  };
  for (const FloatConversion& c : cases) {
    model->SetSetting(c.index, c.value);
    // Exact: the result is the double quotient stored once into a float.
    EXPECT_EQ(c.field(*model), c.expected) << VentSettingNames[c.index] << " = " << c.value;
  }
}

// The CMV and BIPAP rates copy into each other, but only when the new rate is at least 5 for CMV
// or is not 0 for BIPAP. Period is derived from the CMV rate, so a BIPAP change reaches it through
// that copy.
TEST_F(VentSettingsTest, TheMandatoryRatesFollowEachOther) {
  model->SetSetting(VS_FREQCMV, 150);
  EXPECT_EQ(model->Period, 4000);
  EXPECT_EQ(model->GetSetting(VS_FREQBIPAP), 150);

  model->SetSetting(VS_FREQCMV, 4);  // below 5: nothing follows
  EXPECT_EQ(model->Period, 4000);
  EXPECT_EQ(model->GetSetting(VS_FREQBIPAP), 150);

  // The copy runs in the other direction here: the BIPAP rate overwrites the CMV rate, and 600000
  // / 100 moves the period to 6000.
  model->SetSetting(VS_FREQBIPAP, 100);
  EXPECT_EQ(model->GetSetting(VS_FREQCMV), 100);
  EXPECT_EQ(model->Period, 6000);

  // A BIPAP rate of 0 is a legal choice meaning no mandatory breaths. It must not be copied, or
  // the CMV rate and the period would lose their last usable values.
  model->SetSetting(VS_FREQBIPAP, 0);
  EXPECT_EQ(model->GetSetting(VS_FREQCMV), 100);
  EXPECT_EQ(model->Period, 6000);
}

// The target flow is VT x 8 / Period, and the balance ceiling is the larger of VT and the volume
// that this flow delivers in 7.5 s. With VT 5000 and Period 5000 the flow is 8, and 7500 / 8 x 8 =
// 7500 exceeds VT.
TEST_F(VentSettingsTest, TheMMVTargetsFollowTheTidalVolumeAndThePeriod) {
  model->SetSetting(VS_VT, 500);
  model->SetSetting(VS_FREQCMV, 120);  // Period 5000
  EXPECT_EQ(model->MMVFlow, 8.0f);     // 5000 x 8 / 5000
  EXPECT_EQ(model->MMVBalanceMax, 7500.0f);
  // At half the flow, 7500 / 8 x 4 = 3750 falls below the 5000 of VT, so the ceiling switches over
  // to VT.
  model->SetSetting(VS_FREQCMV, 60);   // Period 10000: 7.5 s hold less than VT
  EXPECT_EQ(model->MMVFlow, 4.0f);
  EXPECT_EQ(model->MMVBalanceMax, 5000.0f);
  // A change of VT alone must recompute both targets with the period already held. The flow
  // becomes 2.4, 7.5 s of it are 2250, and VT with 3000 is again the larger.
  model->SetSetting(VS_VT, 300);
  EXPECT_EQ(model->MMVFlow, static_cast<float>(3000.0 * 8 / 10000));
  EXPECT_EQ(model->MMVBalanceMax, 3000.0f);
}

// The steps build on each other, since whether a trigger flow is copied back depends on the switch
// state that the previous step left. A CMV trigger flow within 3..150 is copied to the trigger
// flow and turns the switch on.
TEST_F(VentSettingsTest, TheCMVFlowTriggerCouplesToTheTriggerFlow) {
  model->SetSetting(VS_CMVTriggerFlow, 40);
  EXPECT_EQ(model->GetSetting(VS_TriggerFlow), 40);
  EXPECT_TRUE(model->GetFlag(VF_FLOWTRIGGER));
  EXPECT_TRUE(model->FlowTriggerOn);

  // With the trigger on, the trigger flow writes back into the CMV trigger flow.
  model->SetSetting(VS_TriggerFlow, 60);
  EXPECT_EQ(model->GetSetting(VS_CMVTriggerFlow), 60);
  EXPECT_TRUE(model->FlowTriggerOn);

  // Outside 3..150 the trigger switches off.
  model->SetSetting(VS_TriggerFlow, 2);
  // The trigger was still on when 2 arrived, so the value is copied back first, and only the
  // copied value then switches the trigger off.
  EXPECT_EQ(model->GetSetting(VS_CMVTriggerFlow), 2);
  EXPECT_FALSE(model->GetFlag(VF_FLOWTRIGGER));
  // The conversion into model units does not depend on the switch: 2 x 8 / 60 is stored although
  // the trigger is now off.
  EXPECT_EQ(model->TriggerFlow, static_cast<float>(16.0 / 60));

  // With the trigger off the trigger flow stays on its own.
  model->SetSetting(VS_TriggerFlow, 70);
  EXPECT_EQ(model->GetSetting(VS_CMVTriggerFlow), 2);
  // 151 is the first value above the range. It neither switches the trigger on nor reaches the
  // trigger flow, which keeps its 70.
  model->SetSetting(VS_CMVTriggerFlow, 151);
  EXPECT_FALSE(model->FlowTriggerOn);
  EXPECT_EQ(model->GetSetting(VS_TriggerFlow), 70);
  // 3 is the lowest value inside the range, so the switch comes on and the copy overwrites the 70.
  model->SetSetting(VS_CMVTriggerFlow, 3);
  EXPECT_TRUE(model->FlowTriggerOn);
  EXPECT_EQ(model->GetSetting(VS_TriggerFlow), 3);
}

// The mode number and the model that runs it are separate: VentMode keeps what was chosen, while
// CurrentMode also depends on the BIPAP rate.
TEST_F(VentSettingsTest, TheModeAndTheBIPAPRateSelectTheModeModel) {
  LeaveStandby();
  EXPECT_EQ(model->CurrentMode, model->CPAPModel.get());  // the default mode
  model->SetSetting(VS_FREQBIPAP, 0);
  model->SetVentMode(1);  // SIMV without a rate runs as CPAP
  EXPECT_EQ(model->VentMode, 1);
  EXPECT_EQ(model->CurrentMode, model->CPAPModel.get());
  // Setting the rate alone must select the mode model again. VentMode is still 1, so SIMV takes
  // over from CPAP without another SetVentMode.
  model->SetSetting(VS_FREQBIPAP, 120);
  EXPECT_EQ(model->CurrentMode, model->SIMVModel.get());
  EXPECT_EQ(model->GetSetting(VS_FREQCMV), 120);
  model->SetVentMode(5);
  EXPECT_EQ(model->CurrentMode, model->APRVModel.get());
}

// Numbers without a mode of their own are cut to eight bits, not rejected, and fall back to the
// CMV model.
TEST_F(VentSettingsTest, AModeNumberOutsideTheListIsHeldAsAByteAndRunsCMV) {
  LeaveStandby();
  // The form reader passes every stored setting number through VS_VENTMODE on its way.
  for (int32_t v : {50, 2000, -1, 120}) {
    model->SetVentMode(v);
    EXPECT_EQ(model->VentMode, static_cast<uint8_t>(v)) << v;
    EXPECT_EQ(model->CurrentMode, model->CMVModel.get()) << v;
  }
  // A valid number afterwards selects its own model again, so the fallback leaves nothing behind.
  model->SetVentMode(3);
  EXPECT_EQ(model->CurrentMode, model->CPAPModel.get());
}

// Apnoea ventilation replaces the chosen mode for a time. A new choice has to clear it, or the
// chosen mode would not be the one that runs.
TEST_F(VentSettingsTest, ChoosingAModeEndsApnoeaVentilation) {
  LeaveStandby();
  model->SetApnoeaVent(true);
  EXPECT_TRUE(model->IsApnoeaVentActive());
  model->SetVentMode(0);
  EXPECT_FALSE(model->ApnoeaVentActive);
  EXPECT_EQ(model->CurrentMode, model->CMVModel.get());
}

// Derived values such as Ti, PBase and CycleTime belong to the running mode and are refreshed at
// the end of SetSetting. The test proves this by changing the source fields and watching which
// call carries them over.
TEST_F(VentSettingsTest, EverySettingEndsWithTheModesRecomputation) {
  LeaveStandby();
  model->SetVentMode(0);  // CMV: Ti follows the set Ti, the base pressure PEEP, the cycle the period
  model->SetSetting(VS_Ti, 120);
  EXPECT_EQ(model->Ti, 1200);
  model->SetSetting(VS_PEEP, 8);
  EXPECT_EQ(model->PBase, 80.0f);
  model->SetSetting(VS_FREQCMV, 150);
  EXPECT_EQ(model->CycleTime, 4000 - 4);
  // A rate below 5 converts nothing but still recomputes.
  model->TiSet = 900;
  model->SetSetting(VS_FREQCMV, 3);
  EXPECT_EQ(model->Ti, 900);
  EXPECT_EQ(model->CycleTime, 4000 - 4);
  // Limits do not recompute the mode.
  model->TiSet = 800;
  model->SetLimit(VA_Paw, 45);
  EXPECT_EQ(model->Ti, 900);
}

// -32768 marks a measured value that is not available. The setting itself is stored in every
// state, and the transitions out of standby and back to monitoring publish what was stored.
TEST_F(VentSettingsTest, O2GoesToTheMeasuredValueOnlyOutsideStandbyWithMonitoringOn) {
  model->SetSetting(VS_O2Konz, 40);
  EXPECT_EQ(model->Monitor[MON_O2]->Value, -32768);
  LeaveStandby();
  EXPECT_EQ(model->Monitor[MON_O2]->Value, 40);
  model->SetSetting(VS_O2Konz, 60);
  EXPECT_EQ(model->Monitor[MON_O2]->Value, 60);
  // Switching the monitoring off withdraws the value at once and raises advisory bit 0x10, which
  // stays until monitoring is back on.
  model->SetFlag(VF_O2MONITORINGOFF, true);
  EXPECT_EQ(model->Monitor[MON_O2]->Value, -32768);
  EXPECT_EQ(model->Advisories->Value & 0x10, 0x10);
  // This setting arrives while monitoring is off and must not show. It is kept, though, and
  // appears as 70 when the switch goes back.
  model->SetSetting(VS_O2Konz, 70);
  EXPECT_EQ(model->Monitor[MON_O2]->Value, -32768);
  model->SetFlag(VF_O2MONITORINGOFF, false);
  EXPECT_EQ(model->Monitor[MON_O2]->Value, 70);
  EXPECT_EQ(model->Advisories->Value & 0x10, 0);
}

// Both conditions have to hold before a value is published. Switching monitoring back on meets
// only one of them while the model is still in standby.
TEST_F(VentSettingsTest, O2MonitoringBackOnInStandbyLeavesNoValue) {
  model->SetFlag(VF_O2MONITORINGOFF, true);
  model->SetFlag(VF_O2MONITORINGOFF, false);
  EXPECT_EQ(model->Monitor[MON_O2]->Value, -32768);
}

// Tidal volume and airway pressure limits are multiplied by 10 and the apnoea time by 1000, from
// seconds to milliseconds, saturating at INT_MAX. The remaining limits in the table are taken as
// they are.
TEST_F(VentSettingsTest, LimitsConvertAndSwitchingAnAlarmOffClearsItsWarning) {
  struct Case {
    TAlarmLimits index;
    int32_t value;
    std::function<int32_t(const TVentModel&)> field;
    int32_t expected;
  };
  const Case cases[] = {
      {VA_VTHi, 800, [](const TVentModel& m) { return m.VTHiLimit; }, 8000},
      {VA_Paw, 35, [](const TVentModel& m) { return m.PawLimit; }, 350},
      {VA_MVHi, 1200, [](const TVentModel& m) { return m.MVHiLimit; }, 1200},
      {VA_MVLo, 300, [](const TVentModel& m) { return m.MVLoLimit; }, 300},
      {VA_TApnoe, 20, [](const TVentModel& m) { return m.TApnoeLimit; }, 20000},
      {VA_FreqSpnHi, 400, [](const TVentModel& m) { return m.FreqSpnHiLimit; }, 400},
      {VA_etCO2Hi, 55, [](const TVentModel& m) { return m.EtCO2HiLimit; }, 55},
      {VA_etCO2Lo, 25, [](const TVentModel& m) { return m.EtCO2LoLimit; }, 25},
      {VA_SpO2Hi, 99, [](const TVentModel& m) { return m.SpO2HiLimit; }, 99},
      {VA_SpO2Lo, 85, [](const TVentModel& m) { return m.SpO2LoLimit; }, 85},
      {VA_PulseHi, 120, [](const TVentModel& m) { return m.PulseHiLimit; }, 120},
      {VA_PulseLo, 40, [](const TVentModel& m) { return m.PulseLoLimit; }, 40},
      {VA_TApnoe, INT_MAX, [](const TVentModel& m) { return m.TApnoeLimit; }, INT_MAX},
  };
  for (const Case& c : cases) {
    model->SetLimit(c.index, c.value);
    EXPECT_EQ(c.field(*model), c.expected) << AlarmLimitNames[c.index];
  }

  // The last row of the table left the apnoea time at INT_MAX, which counts as off, so the alarm
  // is switched on again before its warning is set.
  model->SetLimit(VA_TApnoe, 15);
  // Bit 0x10000 belongs to the apnoea alarm and 0x2000 to the low minute volume. 0x40000 belongs
  // to neither and must survive, which shows that only the alarm's own bit is cleared.
  model->Warnings->SetValue(0x10000 | 0x2000 | 0x40000);
  model->SetLimit(VA_TApnoe, 60);  // still on
  EXPECT_EQ(model->Warnings->Value, 0x10000 | 0x2000 | 0x40000);
  // An apnoea limit above 60 means off, so 61 is the first value that takes the warning away.
  model->SetLimit(VA_TApnoe, 61);
  EXPECT_EQ(model->Warnings->Value, 0x2000 | 0x40000);
  model->SetLimit(VA_MVLo, 1);
  EXPECT_EQ(model->Warnings->Value, 0x2000 | 0x40000);
  // For the low minute volume the off value is 0. The limit of 1 just before was still an active
  // alarm and left its bit alone.
  model->SetLimit(VA_MVLo, 0);
  EXPECT_EQ(model->Warnings->Value, 0x40000);
}

// Each switch keeps a plain bool copy in the model, and some of them also own one advisory bit
// that follows the switch.
TEST_F(VentSettingsTest, SwitchesSetTheirCopiesAndAdvisories) {
  struct Case {
    TVentFlags index;
    std::function<bool(const TVentModel&)> copy;
    int32_t advisory;  // 0: none
  };
  const Case cases[] = {
      {VF_APNOEAVENT, [](const TVentModel& m) { return m.ApnoeaVentOn; }, 0},
      {VF_PRESSURELIMITED, [](const TVentModel& m) { return m.PressureLimitOn; }, 0},
      {VF_SIGH, [](const TVentModel& m) { return m.SighOn; }, 0},
      {VF_QUELLIX, [](const TVentModel& m) { return m.QuellixOn; }, 0},
      {VF_FLOWTRIGGER, [](const TVentModel& m) { return m.FlowTriggerOn; }, 0},
      {VF_TUBECOMPENSATION, [](const TVentModel& m) { return m.TubeCompOn; }, 0},
      {VF_TUBECOMPENSATIONEXP, [](const TVentModel& m) { return m.TubeCompExpOn; }, 0},
      {VF_TUBETT, [](const TVentModel& m) { return m.TubeTT; }, 0},
      {VF_NEBULIZER, [](const TVentModel& m) { return m.NebulizerOn; }, 0x1},
      {VF_SPO2MONITORINGOFF, [](const TVentModel& m) { return m.SpO2MonOff; }, 0x4},
      {VF_CO2MONITORINGOFF, [](const TVentModel& m) { return m.CO2MonOff; }, 0x8},
      {VF_O2MONITORINGOFF, [](const TVentModel& m) { return m.O2MonOff; }, 0x10},
      {VF_FLOWMONITORINGOFF, [](const TVentModel& m) { return m.FlowMonOff; }, 0x20},
  };
  for (const Case& c : cases) {
    // The flag object is written directly because SetFlag takes only a bool and could not pass
    // numbers such as 2 or -1.
    model->Flags[c.index]->SetValue(2);  // any number above 0 is on
    EXPECT_TRUE(c.copy(*model)) << VentFlagNames[c.index];
    if (c.advisory != 0) {
      EXPECT_EQ(model->Advisories->Value & c.advisory, c.advisory) << VentFlagNames[c.index];
    }
    model->Flags[c.index]->SetValue(-1);
    EXPECT_FALSE(c.copy(*model)) << VentFlagNames[c.index];
    // The whole word is compared, not just one bit, so each row must leave the advisories empty
    // for the next.
    EXPECT_EQ(model->Advisories->Value, 0) << VentFlagNames[c.index];
  }
}

// The delay is planted by hand as if an apnoea ventilation were about to start. Without the reset
// it could still run out after the function was switched off.
TEST_F(VentSettingsTest, ApnoeaVentilationOffCancelsItsDelay) {
  model->SetFlag(VF_APNOEAVENT, true);
  model->ApnoeaVentDelay = 500;
  model->SetFlag(VF_APNOEAVENT, false);
  EXPECT_EQ(model->ApnoeaVentDelay, 0);
}

// 0x6000 covers two warning bits, 0x2000 and 0x4000, that depend on measured flow. The
// neighbouring bit 0x8000 has another source and must stay.
TEST_F(VentSettingsTest, FlowMonitoringOffClearsTheMinuteVolumeWarningsAndVte) {
  LeaveStandby();
  model->Monitor[MON_Vte]->SetValue(480);
  model->Warnings->SetValue(0x6000 | 0x8000);
  model->SetFlag(VF_FLOWMONITORINGOFF, true);
  EXPECT_EQ(model->Warnings->Value, 0x8000);
  EXPECT_EQ(model->Monitor[MON_Vte]->Value, -32768);
}

// These flags are messages rather than switches: the number reaches the observers as it is, 6 and
// not 1, and neither the advisories nor standby react.
TEST_F(VentSettingsTest, EventFlagsCarryTheirNumbersOnly) {
  const TVentFlags events[] = {VF_PATIENT_TRIGGER, VF_CURVESTOP, VF_LOOPSREF,
                               VF_TRIGGER_CURVE_HOME, VF_TRIGGER_CYCLE, VF_TIMESTAMP};
  for (TVentFlags f : events) {
    // Declared before the link so that it is destroyed after it, since the link's callback refers
    // to this vector.
    std::vector<int32_t> seen;
    TVentModelValueLink link([&](TVentModelValueLink&, int32_t v) { seen.push_back(v); });
    // Attaching the link does not report the current value. Otherwise the list would hold two
    // entries after the write below.
    link.SetValue(model->Flags[f].get());
    model->Flags[f]->SetValue(6);
    EXPECT_EQ(seen, std::vector<int32_t>{6}) << VentFlagNames[f];
    EXPECT_EQ(model->Advisories->Value, 0);
    EXPECT_TRUE(model->Standby);
  }
}

// A hold needs the consent of the running mode. On refusal the switch returns to 0 without calling
// its observers, so a display never sees it go on.
TEST_F(VentSettingsTest, ARefusedHoldTakesTheSwitchBackWithoutAnnouncingIt) {
  // The standby mode refuses every hold.
  std::vector<int32_t> seen;
  TVentModelValueLink link([&](TVentModelValueLink&, int32_t v) { seen.push_back(v); });
  link.SetValue(model->Flags[VF_INSPHOLD].get());
  model->SetFlag(VF_INSPHOLD, true);
  EXPECT_EQ(model->Flags[VF_INSPHOLD]->Value, 0);
  EXPECT_TRUE(seen.empty());
  model->SetFlag(VF_EXPHOLD, true);
  EXPECT_EQ(model->Flags[VF_EXPHOLD]->Value, 0);
}

// The frequency becomes a period of 600000 / rate with the rate held at 1 or more, so 0 and -5
// both give 600000. Resistance is divided by 8, and compliance is inverted into an elastance.
TEST_F(VentSettingsTest, PatientSettingsConvertIntoModelUnits) {
  struct Case {
    TVentPatientSettings index;
    int32_t value;
    // Returns double because int32_t and float members both convert to it without loss, which
    // keeps the comparisons exact.
    std::function<double(const TVentModel&)> field;
    double expected;
  };
  const Case cases[] = {
      {PS_FREQ, 130, [](const TVentModel& m) { return m.PatPeriod; }, 4615},
      {PS_FREQ, 60, [](const TVentModel& m) { return m.PatPeriod; }, 10000},
      {PS_FREQ, 0, [](const TVentModel& m) { return m.PatPeriod; }, 600000},
      {PS_FREQ, -5, [](const TVentModel& m) { return m.PatPeriod; }, 600000},
      {PS_VtSpn_Target, 350, [](const TVentModel& m) { return m.PatVtTarget; }, 3500},
      {PS_PatStrength, 2, [](const TVentModel& m) { return m.PatStrength; }, 2},
      {PS_PatStrength, 7, [](const TVentModel& m) { return m.PatStrength; }, 3},   // table has 0..3
      {PS_PatStrength, -1, [](const TVentModel& m) { return m.PatStrength; }, 0},
      {PS_Resistance, 12, [](const TVentModel& m) { return m.Resistance; }, 1.5},
      {PS_Resistance, -4, [](const TVentModel& m) { return m.Resistance; }, 0},     // not below 0
      {PS_Compliance, 25, [](const TVentModel& m) { return m.ElastanceTarget; }, 0.04f},
      {PS_Compliance, 0, [](const TVentModel& m) { return m.ElastanceTarget; }, 1},  // stiffest: 1 mL/mbar
      {PS_Compliance, -10, [](const TVentModel& m) { return m.ElastanceTarget; }, 1},
      {PS_PatTube, 70, [](const TVentModel& m) { return m.PatTubeID; }, 70},
      {PS_TubeType, 2, [](const TVentModel& m) { return m.PatTubeType; }, 2},
  };
  for (const Case& c : cases) {
    model->SetPatient(c.index, c.value);
    EXPECT_EQ(c.field(*model), c.expected) << VentPatientNames[c.index] << " = " << c.value;
  }
}

// Values set in standby are stored but not shown. Leaving standby publishes them, and from then on
// each change goes through directly.
TEST_F(VentSettingsTest, ResistanceAndComplianceReachTheMeasuredValuesOutsideStandby) {
  model->SetPatient(PS_Resistance, 10);
  model->SetPatient(PS_Compliance, 40);
  EXPECT_EQ(model->Monitor[MON_Resistance]->Value, -32768);
  EXPECT_EQ(model->Monitor[MON_Compliance]->Value, -32768);
  LeaveStandby();
  EXPECT_EQ(model->Monitor[MON_Resistance]->Value, 10);
  EXPECT_EQ(model->Monitor[MON_Compliance]->Value, 40);
  model->SetPatient(PS_Resistance, 20);
  model->SetPatient(PS_Compliance, 30);
  EXPECT_EQ(model->Monitor[MON_Resistance]->Value, 20);
  EXPECT_EQ(model->Monitor[MON_Compliance]->Value, 30);
}

// The target jumps to 1 / 25 = 0.04, but the elastance in use moves only 0.3 % of the remaining
// distance per step: 0.02 + 0.02 x 0.003 = 0.02006.
TEST_F(VentSettingsTest, AComplianceChangeMovesTheElastanceOneStepAtOnce) {
  model->Elastance = 0.02f;
  model->SetPatient(PS_Compliance, 25);
  EXPECT_EQ(model->ElastanceTarget, static_cast<float>(1.0 / 25));
  EXPECT_EQ(model->Elastance, static_cast<float>(0.02f + (0.04f - 0.02f) * 0.003));
}

// The model listens to the AMV value alone. A new spontaneous minute volume must not overwrite
// what the alarms compare.
TEST_F(VentSettingsTest, TheMinuteVolumeMeasuredBecomesTheAlarmsMinuteVolume) {
  model->Monitor[MON_AMV]->SetValue(620);
  EXPECT_EQ(model->LastMinuteVolume, 620);
  model->Monitor[MON_MVspn]->SetValue(100);
  EXPECT_EQ(model->LastMinuteVolume, 620);
}

// PatTubeK describes the tube the patient has and SetTubeK the tube the ventilator compensates.
// They come from the same tables but are chosen by different inputs: the patient's tube type for
// one, the VF_TUBETT switch for the other.
TEST_F(VentSettingsTest, TubeCoefficientsFollowThePatientTubeAndTheCompensatedTube) {
  struct Case {
    int32_t patTubeType, patTube, tubeId, tubeComp;
    bool compOn, tt;
    float patK, setK;
  };
  // Type 0 means no tube and gives 0. Switching compensation off clears only setK, as the fifth
  // row shows with patK still at 0.75. Sizes 120 and 124 share one table entry.
  const Case cases[] = {
      {1, 80, 80, 100, true, false, 0.010265625f, 0.010265625f},
      {2, 80, 75, 100, true, true, 0.00703125f, 0.008125f},
      {0, 80, 25, 50, true, false, 0.0f, 0.75f},
      {1, 124, 120, 100, true, false, 0.00234375f, 0.00234375f},
      {1, 25, 80, 100, false, false, 0.75f, 0.0f},
      // Outside the tables the nearest entry serves.
      {1, 10, 125, 100, true, false, 0.75f, 0.00234375f},
      {1, -400, 9999, 100, true, true, 0.75f, 0.00171875f},
      {3, 80, 80, 100, true, false, 0.00703125f, 0.010265625f},  // unknown type: tracheostomy table
  };
  // Needed because standby holds SetTubeK at 0, whatever the compensation switch says.
  LeaveStandby();
  for (const Case& c : cases) {
    model->SetPatient(PS_TubeType, c.patTubeType);
    model->SetPatient(PS_PatTube, c.patTube);
    model->SetSetting(VS_TubusID, c.tubeId);
    model->SetSetting(VS_TubusComp, c.tubeComp);
    model->SetFlag(VF_TUBETT, c.tt);
    model->SetFlag(VF_TUBECOMPENSATION, c.compOn);
    EXPECT_EQ(model->PatTubeK, c.patK) << c.patTubeType << "/" << c.patTube;
    EXPECT_EQ(model->SetTubeK, c.setK) << c.tubeId;
    EXPECT_EQ(model->CompK, static_cast<float>(c.tubeComp * static_cast<double>(c.setK) / 100));
  }
  // Only the percentage changes here. The tube and the switch are still those of the last row, so
  // CompK must be recomputed from a SetTubeK that did not change.
  model->SetSetting(VS_TubusComp, 50);
  EXPECT_EQ(model->CompK, static_cast<float>(50 * static_cast<double>(model->SetTubeK) / 100));
}

// The switch may be set in standby, but it takes effect only on leaving it. Both standby
// transitions therefore have to recompute the coefficients.
TEST_F(VentSettingsTest, NoTubeCompensationInStandby) {
  model->SetFlag(VF_TUBECOMPENSATION, true);
  EXPECT_EQ(model->SetTubeK, 0.0f);
  EXPECT_EQ(model->CompK, 0.0f);
  LeaveStandby();
  EXPECT_EQ(model->SetTubeK, 0.010265625f);
  model->SetFlag(VF_STANDBY, true);
  EXPECT_EQ(model->SetTubeK, 0.0f);
}

// Changing the coefficient in the middle of a breath would make the patient's flow jump, so the
// new tube is only noted while PatInspiring is set.
TEST_F(VentSettingsTest, ATubeChangeDuringThePatientsInspirationWaitsForItsEnd) {
  model->PatInspiring = true;
  model->SetPatient(PS_PatTube, 40);
  EXPECT_EQ(model->PatTubeK, 0.010265625f);  // still the 8.0 mm tube
  model->PatInspiring = false;
  // Clearing the field by hand triggers nothing, so the update has to be called here before the
  // 4.0 mm tube counts.
  model->UpdateTubeCoefficients();  // as the patient step does when the inspiration ends
  EXPECT_EQ(model->PatTubeK, 0.125f);
}

}  // namespace
