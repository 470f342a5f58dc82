// Whatever a trainee sets within the screen's ranges, the model shows only what a lung can give.
// Seeded random scripts draw every setting, alarm limit, switch and patient value inside its
// range (the ranges of the data module's description and of the patient panel), change some of
// them every 15 to 30 s over a few simulated minutes, and check every measured value at every
// tick. A failure prints its script in modelrun's language, so it can be replayed.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <fstream>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <string_view>

#include "model/VentModel.h"
#include "tests/model/VentScenario.h"

using namespace model;

namespace {

struct TRange {
  int32_t lo = 0, hi = 0;
};

std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\r')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\r')) s.remove_suffix(1);
  return s;
}

// The IntMin..IntMax of every model-bound setting and limit of the data module's description,
// by the model value it binds.
struct TDescribedRanges {
  std::map<TVentSettings, TRange> settings;
  std::map<TAlarmLimits, TRange> limits;
};

TDescribedRanges ReadDescribedRanges() {
  TDescribedRanges out;
  std::ifstream file(std::string(KAVEO_SOURCE_DIR) + "/forms/dmVentValues.txt");
  TRange range;
  bool hasMin = false, hasMax = false;
  auto property = [](std::string_view line, std::string_view name, std::string_view& value) {
    if (line.substr(0, name.size()) != name || line.substr(name.size(), 3) != " = ") return false;
    value = line.substr(name.size() + 3);
    return true;
  };
  for (std::string text; std::getline(file, text);) {
    const std::string_view line = Trim(text);
    std::string_view value;
    if (line.substr(0, 7) == "object ") {
      hasMin = hasMax = false;
    } else if (property(line, "IntMin", value)) {
      range.lo = std::stoi(std::string(value));
      hasMin = true;
    } else if (property(line, "IntMax", value)) {
      range.hi = std::stoi(std::string(value));
      hasMax = true;
    } else if (property(line, "VentSetting", value) && hasMin && hasMax) {
      const int i = FindVentName(VentSettingNames, value);
      if (i >= 0) out.settings[static_cast<TVentSettings>(i)] = range;
    } else if (property(line, "VentLimit", value) && hasMin && hasMax) {
      const int i = FindVentName(AlarmLimitNames, value);
      if (i >= 0) out.limits[static_cast<TAlarmLimits>(i)] = range;
    }
  }
  return out;
}

// The patient panel's ranges: adults, and children and neonates.
struct TPatientRanges {
  TRange resistance, compliance, volume, rate, tube;
};
constexpr TPatientRanges kAdultPatient = {{2, 120}, {10, 250}, {0, 2000}, {0, 60}, {50, 120}};
constexpr TPatientRanges kChildPatient = {{4, 350}, {2, 40}, {0, 300}, {0, 100}, {25, 80}};

// The switches that the screen sets, as the data module writes them into the model.
constexpr TVentFlags kSwitches[] = {
    VF_APNOEAVENT,          VF_PRESSURELIMITED,   VF_SIGH,
    VF_QUELLIX,             VF_FLOWTRIGGER,       VF_TUBECOMPENSATION,
    VF_TUBECOMPENSATIONEXP, VF_TUBETT,            VF_NEBULIZER,
    VF_SPO2MONITORINGOFF,   VF_CO2MONITORINGOFF,  VF_O2MONITORINGOFF,
    VF_FLOWMONITORINGOFF,
};

// What a lung and its monitor can show, in the measured values' units.
struct TBound {
  TVentMonitorParam index;
  int32_t lo, hi;
};
constexpr TBound kBounds[] = {
    {MON_PPeak, -100, 200}, {MON_PPlat, -100, 200}, {MON_PEEP, -100, 200},
    {MON_PMean, -100, 200}, {MON_PMin, -100, 200},  {MON_EIP, -100, 200},
    {MON_Vti, 0, 10000},    {MON_Vte, 0, 10000},    {MON_VtASB, 0, 10000},  // mL
    {MON_AMV, 0, 20000},    {MON_MVspn, 0, 20000},                          // 0.01 L/min
};
// Rates, 0.1/min: at most 200/min, unless the settings ask for more breaths than that (APRV's
// shortest times ask for 300/min, and the patient breathes on top). Above 200/min a reading
// may exceed the rate set by the rate filters' overshoot after a long pause (up to a quarter).
constexpr TVentMonitorParam kRates[] = {MON_Freq, MON_fMand, MON_fspn};
constexpr int32_t kMaxRate = 2000;

constexpr int kScriptsPerMode = 50;
constexpr int kScriptSeconds = 180;

class Plausibility : public VentScenario, public ::testing::WithParamInterface<int> {
 protected:
  // One random script: the mode of the shard first, everything else drawn, then changes.
  void RunScript(uint32_t seed, int mode) {
    random.seed(seed);
    setRates = 0;
    script.str("");
    script << "# seed " << seed << "\n";
    patientMode = Draw({0, 2});
    SetSetting(VS_PatientMode, patientMode);
    SetSetting(VS_VENTMODE, mode);
    for (const auto& [index, range] : described.settings) SetSetting(index, Draw(range));
    for (const auto& [index, range] : described.limits) SetLimit(index, Draw(range));
    for (TVentFlags f : kSwitches) SetFlag(f, Draw({0, 1}));
    DrawPatient(1.0);
    SetFlag(VF_STANDBY, 0);

    int elapsed = 0;
    while (elapsed < kScriptSeconds * 1000 && !HasFailure()) {
      const int period = Draw({15000, 30000});
      RunChecked(period);
      elapsed += period;
      Change();
    }
  }

 private:
  int32_t Draw(TRange r) { return std::uniform_int_distribution<int32_t>(r.lo, r.hi)(random); }
  bool Chance(double p) { return std::uniform_real_distribution<double>(0, 1)(random) < p; }

  void SetSetting(TVentSettings index, int32_t v) {
    script << "set " << VentSettingNames[index] << " " << v << "\n";
    model->SetSetting(index, v);
  }
  void SetLimit(TAlarmLimits index, int32_t v) {
    script << "set " << AlarmLimitNames[index] << " " << v << "\n";
    model->SetLimit(index, v);
  }
  void SetFlag(TVentFlags index, int32_t v) {
    script << "set " << VentFlagNames[index] << " " << v << "\n";
    model->Flags[index]->SetValue(v);
  }
  void SetPatient(TVentPatientSettings index, int32_t v) {
    script << "set " << VentPatientNames[index] << " " << v << "\n";
    model->SetPatient(index, v);
  }

  // Each patient value with probability p, inside the ranges of his group.
  void DrawPatient(double p) {
    const TPatientRanges& r = patientMode == 0 ? kAdultPatient : kChildPatient;
    if (Chance(p)) SetPatient(PS_Resistance, Draw(r.resistance));
    if (Chance(p)) SetPatient(PS_Compliance, Draw(r.compliance));
    if (Chance(p)) SetPatient(PS_VtSpn_Target, Draw(r.volume));
    if (Chance(p)) SetPatient(PS_FREQ, Draw(r.rate) * 10);
    if (Chance(p)) SetPatient(PS_PatStrength, Draw({0, 3}));
    if (Chance(p)) SetPatient(PS_TubeType, Draw({0, 2}));
    if (Chance(p)) SetPatient(PS_PatTube, Draw(r.tube));
  }

  // A trainee's change: a few settings, limits, switches and patient values; now and then
  // another mode, a hold or a spell of standby.
  void Change() {
    if (Chance(0.1)) SetSetting(VS_VENTMODE, Draw({0, 7}));
    for (const auto& [index, range] : described.settings)
      if (Chance(0.2)) SetSetting(index, Draw(range));
    for (const auto& [index, range] : described.limits)
      if (Chance(0.2)) SetLimit(index, Draw(range));
    for (TVentFlags f : kSwitches)
      if (Chance(0.1)) SetFlag(f, Draw({0, 1}));
    DrawPatient(0.3);
    SetFlag(VF_INSPHOLD, 0);
    SetFlag(VF_EXPHOLD, 0);
    if (Chance(0.05)) SetFlag(VF_INSPHOLD, 1);
    else if (Chance(0.05)) SetFlag(VF_EXPHOLD, 1);
    SetFlag(VF_STANDBY, Chance(0.03) ? 1 : 0);
  }

  // The most breaths per minute (0.1/min) that the settings have asked for so far: the fastest
  // mandatory rate of any mode and the patient's own.
  void NoteSetRates() {
    const int32_t aprvCycle = std::max(1, model->THigh + model->TLow);
    const int32_t mandatory =
        std::max({model->GetSetting(VS_FREQCMV), model->GetSetting(VS_FREQBIPAP),
                  model->GetSetting(VS_FREQAPNOE), 600000 / aprvCycle});
    setRates = std::max(setRates, mandatory + model->GetPatient(PS_FREQ));
  }

  void RunChecked(int ms) {
    NoteSetRates();
    const int32_t maxRate = setRates > kMaxRate ? setRates + setRates / 4 : kMaxRate;
    script << "run " << ms / 1000.0 << "\n";
    for (int t = 0; t < ms; t += 55) {
      model->Run();
      for (const TBound& b : kBounds)
        if (!Within(b.index, b.lo, b.hi)) return;
      for (const TVentMonitorParam r : kRates)
        if (!Within(r, 0, maxRate)) return;
    }
  }

  bool Within(TVentMonitorParam index, int32_t lo, int32_t hi) {
    const int32_t v = Mon(index);
    if (v == -32768 || (v >= lo && v <= hi)) return true;
    ADD_FAILURE() << VentMonitorNames[index] << " = " << v << " at " << model->SimTime
                  << " ms, outside " << lo << ".." << hi << "; script:\n"
                  << script.str() << "print\n";
    return false;
  }

  const TDescribedRanges described = ReadDescribedRanges();
  std::mt19937 random;
  std::ostringstream script;
  int32_t patientMode = 0;
  int32_t setRates = 0;

 public:
  bool RangesRead() const { return described.settings.size() >= 20 && described.limits.size() == 12; }
};

TEST_P(Plausibility, EveryMeasuredValueIsPhysicallyPossible) {
  ASSERT_TRUE(RangesRead());
  const int mode = GetParam();
  for (int i = 0; i < kScriptsPerMode && !HasFailure(); ++i) {
    TearDown();
    SetUp();
    RunScript(static_cast<uint32_t>(1000 * mode + i), mode);
  }
}

std::string ModeName(const ::testing::TestParamInfo<int>& info) {
  constexpr const char* kNames[] = {"CMV", "SIMV", "BIPAP", "CPAP", "MMV", "APRV", "PPS", "BIPAPAssist"};
  return kNames[info.param];
}

INSTANTIATE_TEST_SUITE_P(EveryMode, Plausibility, ::testing::Range(0, 8), ModeName);

}  // namespace
