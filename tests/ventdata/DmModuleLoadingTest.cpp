// The loading order of the data module, a derived description read over the base one, and
// the hand-over to the weaning-session logger.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "RegisterKaveoResources.h"
#include "model/VentModel.h"
#include "tests/ventdata/DmModuleFixture.h"
#include "ventdata/OrvanaLogger.h"

using namespace model;

namespace ventdata {
namespace {

using values::TValue;
using values::TValueEvents;

// Records when the module's handlers run, then runs them.
class TProbeVentValues : public TdmVentValues {
 public:
  using TdmVentValues::TdmVentValues;

  // A snapshot taken on entry to the mode handler, so that the tests can judge the loading order
  // afterwards from the recorded runs.
  struct Call {
    uint32_t events;
    bool moduleLoading;
    bool valueLoading;
    int32_t startVT;  // the computed start VT at that moment
  };
  std::vector<Call> modeCalls;
  int creates = 0;
  // Starts at -1, which no list size can equal, so a create handler that never ran cannot pass for
  // one that ran after zero mode calls.
  int modeCallsAtCreate = -1;
  int pmaxCalls = 0;
  int modeEvaluations = 0;
  // Counts evaluations only; the base method is not called from here.
  void ModeSettingsChanged() override { ++modeEvaluations; }
  bool pmaxSawFullAnnouncement = false;

  void ProbeVentModeChange(TValue* sender, TValueEvents events) {
    // Recorded before forwarding, so the loading states and the start VT are those the real
    // handler would find, not those it leaves behind.
    modeCalls.push_back(
        {events.Bits(), IsLoading(), VS_VentMode->IsLoading(), strt_VT->AsInteger()});
    VS_VentModeChange(sender, events);
  }
  void ProbeCreate(platform::TObject* sender) {
    ++creates;
    // Taken before DataModuleCreate runs. A mode announcement during or after the creation would
    // make the final list longer than this number, which the first test checks.
    modeCallsAtCreate = static_cast<int>(modeCalls.size());
    DataModuleCreate(sender);
  }
  void ProbePMAXChange(TValue* sender, TValueEvents events) {
    ++pmaxCalls;
    // The flag latches: one call with the full event set is enough, and later calls with fewer
    // events do not clear it.
    if (events == values::veAll) pmaxSawFullAnnouncement = true;
    VS_PMAXChange(sender, events);
  }
};

// Registers the probe methods under the handler names that the base description uses, so the names
// read from that text lead to the probes. It has to run after the fixture has registered the base
// classes and before CreateModule reads the description.
void RegisterProbe() {
  platform::RegisterClass<TProbeVentValues, TdmVentValues>("TProbeVentValues")
      .Handler("VS_VentModeChange", &TProbeVentValues::ProbeVentModeChange)
      .Handler("DataModuleCreate", &TProbeVentValues::ProbeCreate)
      .Handler("VS_PMAXChange", &TProbeVentValues::ProbePMAXChange);
}

TEST(DmModuleLoading, HandlersFirstRunInTheFullAnnouncementAfterTheStartSettings) {
  // With false the constructor builds no base module, which leaves room to register the probe
  // class first.
  testing::TDmFixture f(false);
  RegisterProbe();
  TProbeVentValues& d = f.CreateModule<TProbeVentValues>();
  ASSERT_FALSE(d.modeCalls.empty());
  // The first run is the loaded-notifier's full announcement: nothing is loading any more,
  // and the start settings were already computed by the module's own loaded step.
  EXPECT_EQ(d.modeCalls.front().events, values::veAll.Bits());
  // The loading flags are checked for the whole list, not just the first run: no mode handler may
  // work on a half-read module.
  for (const auto& c : d.modeCalls) {
    EXPECT_FALSE(c.moduleLoading);
    EXPECT_FALSE(c.valueLoading);
  }
  EXPECT_EQ(d.modeCalls.front().startVT, 520);
  // The create handler comes last, once, after every announcement.
  EXPECT_EQ(d.creates, 1);
  EXPECT_EQ(d.modeCallsAtCreate, static_cast<int>(d.modeCalls.size()));
}

// The transfer writes many values whose changes could each ask for a mode evaluation. They have to
// be gathered into one, made when all the new values are in place.
TEST(DmModuleLoading, ApplyingTheStartSettingsEvaluatesTheModeOnceAtTheEnd) {
  testing::TDmFixture f(false);
  RegisterProbe();
  TProbeVentValues& d = f.CreateModule<TProbeVentValues>();
  d.strt_Mode->SetAsInteger(2);
  d.strt_Patient->SetAsInteger(1);
  // Reset directly before the transfer, so evaluations from loading and from the two writes above
  // are not counted.
  d.modeEvaluations = 0;
  d.ApplyStartSettings();  // mode, category, switches and rates all change
  EXPECT_EQ(d.modeEvaluations, 1);
  EXPECT_EQ(VentModel->VentMode, 2);
  // The lock must be back at zero after the transfer; a nonzero rest would mean that it was taken
  // and not released.
  EXPECT_EQ(d.StartUpdateLock, 0);
}

TEST(DmModuleLoading, ModelBoundValuesLeaveTheirStoredNumbersOnlyWhereTheRulesPutThem) {
  testing::TDmFixture f;
  // The stored 1 of the pressure-limit switch went to the first flag while it was read; the
  // transfer then gave the switch the start value 0.
  EXPECT_FALSE(VentModel->GetFlag(model::VF_PRESSURELIMITED));
  // The switch value and the model flag are separate stores, so both are checked.
  EXPECT_EQ(f.Module().VF_PRESSURELIMITED->AsInteger(), 0);
  EXPECT_EQ(VentModel->VentMode, 1);
}

TEST(DmModuleLoading, ADerivedDescriptionIsReadOverTheBase) {
  // The inherited entries name objects that the base text has already made, and only the listed
  // properties change. CreateModule reads the two texts in order, first the base under
  // TdmVentValues, then this one under TProbeVentValues.
  const std::string derived =
      "inherited dmQ7Values: TProbeVentValues\n"
      "  inherited vsUnits: TValueSet\n"
      "    inherited Unit_O2: TStringsValue\n"
      "      Strings.Strings = (\n"
      "        'Vol%')\n"
      "    end\n"
      "  end\n"
      "  inherited vsVentSettings: TVentSettingValues\n"
      "    inherited VS_TubusID: TVentSettingValue\n"
      "      Names.Strings = (\n"
      "        'ID')\n"
      "    end\n"
      "  end\n"
      "end\n";
  testing::TDmFixture f(false);
  RegisterProbe();
  TProbeVentValues& d = f.CreateModule<TProbeVentValues>(derived, "TProbeVentValues");
  EXPECT_EQ(d.Name(), "dmQ7Values");
  EXPECT_EQ(d.Unit_O2->GetText(), "Vol%");
  // The single string given in Names comes back as the short symbol.
  EXPECT_EQ(d.VS_TubusID->GetSymbolShort(), "ID");
  EXPECT_EQ(d.VS_VT->AsInteger(), 520);  // everything else as in the base
  // The base description's handler name reaches the derived module's method (the full
  // announcement among its calls); the creation runs once after both descriptions.
  EXPECT_TRUE(d.pmaxSawFullAnnouncement);
  // Loading already caused calls, so the count is taken as a starting point. The one write of 30
  // must then add exactly one call.
  const int calls = d.pmaxCalls;
  d.VS_PMAX->SetAsInteger(30);
  EXPECT_EQ(d.pmaxCalls, calls + 1);
  EXPECT_EQ(d.creates, 1);
}

TEST(DmModuleLoading, TheEmbeddedDescriptionIsTheOneTheProgramReads) {
  // Must come before CreateFromResources, which sets no root reader and so depends on the
  // descriptions in the resource store.
  RegisterKaveoResources();
  testing::TDmFixture f(false);
  TdmVentValues& d = f.CreateFromResources();
  ASSERT_NE(d.VS_VT, nullptr);
  EXPECT_EQ(d.VS_VT->AsInteger(), 520);
  // 520 mL at 12.2/min gives 634.4 in steps of 10 mL; 50 % more is 951.6, rounded to 952. The
  // number shows that the start settings were also computed and transferred, not just read.
  EXPECT_EQ(d.VA_MVHi->AsInteger(), 952);
  EXPECT_EQ(d.vsStart->Count(), 81);
}

TEST(DmModuleLoading, TheSetsHoldTheTablesInOrder) {
  testing::TDmFixture f;
  TdmVentValues& d = f.Module();
  const std::pair<values::TValueSet*, int> sets[] = {
      {d.vsUnits, 26}, {d.vsVentLimits, 12}, {d.vsMonitoring, 39}, {d.vsVentFlags, 19},
      {d.vsVentSettings, 37}, {d.vsStart, 81}, {d.vsSettingsHelp, 7},
  };
  // The counts and the positions below belong together: 81 start values put the last one at index
  // 80. A value added to a description changes both.
  for (auto [set, n] : sets) EXPECT_EQ(set->Count(), n) << set->Name();
  EXPECT_EQ(d.vsStart->GetValue(0), d.strt_WeightA);
  EXPECT_EQ(d.vsStart->GetValue(80), d.strt_HME);
  EXPECT_EQ(d.vsVentSettings->GetValue(0), d.VS_ATC_ON);
  EXPECT_EQ(d.vsVentSettings->GetValue(36), d.VS_InspApnoea);
  EXPECT_EQ(d.vsMonitoring->GetValue(38), d.MON_NIF_);
}

TEST(DmModuleLoading, CreationHandsElevenValuesToTheWeaningLogger) {
  // The logger has to exist before the module, because the module hands over its values while it
  // is being created.
  CreateOrvanaLogger();
  {
    // The inner scope ends the module while the logger lives on, so that the release of the
    // references can be seen afterwards.
    testing::TDmFixture f;
    TdmVentValues& d = f.Module();
    using R = TOrvanaLogger;
    const std::pair<R::TRef, TValue*> refs[] = {
        {R::OVDiagnosis, d.MON_OV_Diagnosis}, {R::OVPhase, d.MON_OV_Phase},
        {R::OVDuration, d.MON_OV_Duration},   {R::OVfpn, d.MON_OV_fpn},
        {R::OVVT, d.MON_OV_VT},               {R::OVetCO2, d.MON_OV_etCO2},
        {R::OVPasb, d.MON_OV_Pasb},           {R::MonPEEP, d.MON_PEEP},
        {R::Monfspn, d.MON_fspn},             {R::MonVtASB, d.MON_VtASB},
        {R::MonetCO2, d.MON_etCO2},
    };
    // Compares addresses: the logger refers to the module's own values and not to copies of their
    // numbers.
    for (auto [r, v] : refs) EXPECT_EQ(OrvanaLogger->Ref(r), v) << v->Name();
  }
  // The module is gone: the logger keeps no reference to its values.
  EXPECT_EQ(OrvanaLogger->Ref(TOrvanaLogger::MonPEEP), nullptr);
  // The fixture does not own the logger, so the test frees it itself.
  FreeOrvanaLogger();
}


// The described ranges, defaults and steps that no rule of the module rewrites: the frame's
// reset to defaults and every later edit rely on them.
TEST(DmModuleLoading, TheStartValuesAndUntouchedLimitsKeepTheirDescribedRanges) {
  testing::TDmFixture f;
  TdmVentValues& d = f.Module();
  using values::TIntValueDelta;
  // Raw integers as the values hold them: a weight of 750 is 75.0 kg and a rate of 120 is
  // 12.0/min.
  struct Row {
    const char* name;
    int32_t min, max, def;
    TIntValueDelta delta;
  };
  // A default may lie outside its own range, as for strt_Trigger with 3 to 150 and default 0. The
  // table expects the described number unclipped.
  const Row rows[] = {
      {"strt_WeightA", 0, 2000, 750, values::vdWeightA},
      {"strt_WeightP", 0, 150, 75, values::vdCustom},
      {"strt_WeightN", 0, 40, 15, values::vdCustom},
      {"strt_Vt_Adult", 100, 2000, 500, values::vd10},
      {"strt_Vt_Paed", 20, 300, 50, values::vd10},
      {"strt_Vt_Neo", 3, 100, 9, values::vdCustom},
      {"strt_freq_Adult", 5, 1000, 120, values::vdFreq},
      {"strt_freq_Paed", 5, 1000, 290, values::vdFreq},
      {"strt_freq_neo", 5, 1500, 320, values::vdFreq},
      {"strt_Trigg_Adult", 3, 150, 50, values::vdTriggerFlow},
      {"strt_Trigg_Paed", 3, 150, 30, values::vdTriggerFlow},
      {"strt_Trigg_Neo", 3, 150, 8, values::vdTriggerFlow},
      {"strt_TubeID_Adult", 50, 120, 80, values::vd5},
      {"strt_TubeID_Paed", 25, 80, 50, values::vd5},
      {"strt_TubeID_Neo", 25, 50, 30, values::vd5},
      {"strt_Vt_05kg", 3, 100, 3, values::vd10},
      {"strt_Vt_3kg", 10, 150, 20, values::vd10},
      {"strt_Vt_15kg", 20, 300, 110, values::vd10},
      {"strt_Vt_65kg", 100, 2000, 450, values::vd10},
      {"strt_Vt_100kg", 100, 2000, 700, values::vd10},
      {"strt_freq_05kg", 5, 1500, 350, values::vdFreq},
      {"strt_freq_3kg", 5, 1000, 300, values::vdFreq},
      {"strt_freq_15kg", 5, 1000, 260, values::vdFreq},
      {"strt_freq_65kg", 5, 1000, 130, values::vdFreq},
      {"strt_freq_100kg", 5, 1000, 100, values::vdFreq},
      {"strt_Trigg_05kg", 3, 150, 3, values::vdTriggerFlow},
      {"strt_Trigg_15kg", 3, 150, 15, values::vdTriggerFlow},
      {"strt_Trigg_65kg", 3, 150, 50, values::vdTriggerFlow},
      {"strt_Trigg_100kg", 3, 150, 75, values::vdTriggerFlow},
      {"strt_IzuE", -100, 100, -20, values::vdIToE},
      {"strt_O2", 21, 100, 36, values::vdCustom},
      {"strt_Pinsp", 0, 80, 15, values::vdCustom},
      {"strt_Pasb", 0, 80, 5, values::vdCustom},
      {"strt_dPasb", 0, 80, 0, values::vdCustom},
      {"strt_PEEP", 0, 35, 5, values::vdCustom},
      {"strt_Pmax", 0, 100, 40, values::vdCustom},
      {"strt_Pmax_On", 0, 0, 0, values::vdCustom},
      {"strt_VTHi", 0, 99, 50, values::vdCustom},
      {"strt_MVHi", 0, 99, 50, values::vdCustom},
      {"strt_MVLo", -99, 0, -20, values::vdCustom},
      {"strt_PawHi", 10, 100, 50, values::vdCustom},
      {"strt_FreqSpnHi", 50, 1200, 500, values::vdFreq},
      {"strt_TApnHi", 5, 60, 15, values::vdCustom},
      {"strt_EtCO2Hi", 1, 98, 60, values::vdCustom},
      {"strt_EtCO2Lo", 1, 98, 30, values::vdCustom},
      // Computed start values: range and default only (the number is computed).
      {"strt_VT", 100, 2000, 450, values::vd10},
      {"strt_freq", 5, 1000, 100, values::vdCustom},
      {"strt_Trigger", 3, 150, 0, values::vdTriggerFlow},
      {"strt_Tinsp", 1, 1000, 170, values::vdCustom},
      {"strt_Texp", 0, 1000, 0, values::vdCustom},
      {"strt_InspFlow", 6, 120, 0, values::vdCustom},
      // Live limits and settings whose range and default no transfer rewrites.
      {"VA_Paw", 10, 100, 50, values::vdCustom},
      {"VA_MVHi", 1, 4100, 900, values::vdMinutevolume},
      {"VA_MVLo", 0, 4100, 480, values::vdMinutevolume},
      {"VA_FreqSpnHi", 50, 1200, 0, values::vdFreq},
      {"VA_TApnoe", 5, 61, 0, values::vdCustom},
      {"VA_etCO2Hi", 1, 98, 0, values::vdCustom},
      {"VA_etCO2Lo", 0, 97, 0, values::vdCustom},
      {"VA_SpO2Hi", 10, 100, 0, values::vdCustom},
      {"VA_SpO2Lo", 10, 100, 95, values::vdCustom},
      {"VA_PulseHi", 10, 200, 100, values::vdCustom},
      {"VA_PulseLo", 10, 200, 60, values::vdCustom},
      {"VS_IntPEEPDelta", 0, 35, 0, values::vdCustom},
      {"VS_FlowAssist", 0, 300, 0, values::vd5},
      {"VS_VolAssist", 0, 250, 0, values::vdVolAssist},
      {"VS_TubusComp", 0, 100, 80, values::vdCustom},
  };
  // These six are recomputed from the weight or category, so their number differs from the
  // default: strt_VT has the default 450 but holds 520 after loading.
  const std::set<std::string> computed = {"strt_VT",   "strt_freq", "strt_Trigger",
                                          "strt_Tinsp", "strt_Texp", "strt_InspFlow"};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    // The lookup goes by component name and the cast by class, so a renamed or retyped value gives
    // null. The assertion then ends the whole test, not just this row.
    auto* v = dynamic_cast<values::TCustomInputValue*>(d.FindComponent(r.name));
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->GetIntMin(), r.min);
    EXPECT_EQ(v->GetIntMax(), r.max);
    EXPECT_EQ(v->GetIntDefault(), r.def);
    EXPECT_EQ(v->Delta(), r.delta);
    // Only the start values, whose names begin with s, still hold their default. The live VA_ and
    // VS_ rows are written by the transfer: VA_MVHi has the default 900 but holds 952.
    if (r.name[0] == 's' && !computed.count(r.name)) {
      EXPECT_EQ(v->AsInteger(), r.def);
    }
  }
}

}  // namespace
}  // namespace ventdata
