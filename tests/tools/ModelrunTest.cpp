// The headless runner's script language: settings by name, runs, the JSON lines it prints, and
// the errors that stop a script.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <ios>
#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

#include "model/VentModel.h"
#include "tools/modelrun/ScriptRunner.h"

using namespace model;

namespace {

// Runs scripts against the shared model, acquired before and released after each test. Output and
// errors are kept in string streams, which the tests read back through Lines and Field.
class Modelrun : public ::testing::Test {
 protected:
  void SetUp() override { model = &TVentModel::Acquire(); }
  void TearDown() override { TVentModel::Release(); }

  // Clears both streams and makes a new runner, but leaves the model alone, so a second Run in the
  // same test continues from the state the first one left.
  int Run(const std::string& script) {
    out.str("");
    err.str("");
    TScriptRunner runner(*model, out, err);
    std::istringstream in(script);
    return runner.Run(in);
  }
  std::vector<std::string> Lines() const {
    std::vector<std::string> lines;
    std::istringstream s(out.str());
    for (std::string l; std::getline(s, l);) lines.push_back(l);
    return lines;
  }
  // The integer after "key": in a JSON line.
  static int64_t Field(const std::string& line, const std::string& key) {
    // The 4 added below covers the two quotes, the colon and the space around the key; stoll then
    // stops at the first character that is no digit. A missing key fails the test and yields 0.
    const size_t at = line.find("\"" + key + "\": ");
    EXPECT_NE(at, std::string::npos) << key;
    if (at == std::string::npos) return 0;
    return std::stoll(line.substr(at + key.size() + 4));
  }

  TVentModel* model = nullptr;
  std::ostringstream out, err;
};

// Each prefix leads to a different place in the model: a setting, an alarm limit, a flag and a
// patient value. Comments and blank lines are accepted between them.
TEST_F(Modelrun, SetWritesEveryKindOfValueByItsName) {
  EXPECT_EQ(Run("set VS_VT 450\n"
                "set VA_Paw 35   # a comment\n"
                "set VF_SIGH 1\n"
                "set PS_Compliance 40\n"
                "\n"
                "# only a comment\n"),
            0);
  EXPECT_EQ(model->GetSetting(VS_VT), 450);
  // The setting also reaches the model's working value, which holds ten times as much: 450 becomes
  // 4500.
  EXPECT_EQ(model->VT, 4500);
  EXPECT_EQ(model->GetLimit(VA_Paw), 35);
  EXPECT_TRUE(model->SighOn);
  EXPECT_EQ(model->GetPatient(PS_Compliance), 40);
  EXPECT_TRUE(err.str().empty());
}

TEST_F(Modelrun, ABadLineStopsTheScriptWithStatus2AndNamesTheLine) {
  struct Case {
    const char* script;
    const char* message;
  };
  const Case cases[] = {
      {"set VS_VT 500\nset VS_NOPE 1\nset VS_VT 300\n", "line 2: unknown name: VS_NOPE"},
      {"set VS_VT 5.5\n", "line 1: value is not an integer: 5.5"},
      {"set VS_VT +-5\n", "line 1: value is not an integer: +-5"},
      {"set VS_VT ++5\n", "line 1: value is not an integer: ++5"},
      {"set VS_VT -+5\n", "line 1: value is not an integer: -+5"},
      {"set VS_VT 99999999999\n", "line 1: value is not an integer"},
      {"set VS_VT\n", "line 1: usage: set NAME VALUE"},
      {"run abc\n", "line 1: seconds must be a decimal number"},
      {"run -1\n", "line 1: seconds must be a decimal number"},
      {"\n\nrun 1 2\n", "line 3: usage: run SECONDS"},
      {"curve spo2\n", "line 1: channel must be"},
      {"jump 3\n", "line 1: unknown command: jump"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    EXPECT_EQ(Run(c.script), TScriptRunner::ScriptError);
    EXPECT_NE(err.str().find(c.message), std::string::npos) << err.str();
  }
  EXPECT_EQ(model->GetSetting(VS_VT), 500);  // the line after the bad one never ran
}

TEST_F(Modelrun, AValueTakesOneSignAtMost) {
  EXPECT_EQ(Run("set VS_PEEP +7\n"), 0);
  EXPECT_EQ(model->GetSetting(VS_PEEP), 7);
  EXPECT_EQ(Run("set PS_FREQ -7\n"), 0);
  EXPECT_EQ(model->GetPatient(PS_FREQ), -7);
}

TEST_F(Modelrun, AScriptThatCannotBeReadIsAnError) {
  struct Case {
    std::string path;
    const char* message;
  };
  // On Linux a directory can be opened like a file and fails only when read, so it has a message
  // of its own.
  const Case cases[] = {
      {std::filesystem::temp_directory_path().string(), "it is a directory"},
      {"/nonexistent/script.txt", "cannot open /nonexistent/script.txt"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    err.str("");
    TScriptRunner runner(*model, out, err);
    EXPECT_EQ(runner.RunFile(c.path), TScriptRunner::ScriptError);
    EXPECT_NE(err.str().find(c.message), std::string::npos) << err.str();
  }
  // A read error in the middle of a script.
  struct TFailingBuffer : std::streambuf {
    std::string text = "set VS_VT 450\n";
    bool given = false;
    // Hands out one whole line, then throws on the next call. The stream catches the exception and
    // sets its bad bit, so the runner has to tell a failed read from a normal end of input.
    int_type underflow() override {
      if (given) throw std::ios_base::failure("read error");
      given = true;
      setg(text.data(), text.data(), text.data() + text.size());
      return traits_type::to_int_type(text[0]);
    }
  } buffer;
  std::istream in(&buffer);
  TScriptRunner runner(*model, out, err);
  EXPECT_EQ(runner.Run(in), TScriptRunner::ScriptError);
  EXPECT_NE(err.str().find("cannot read the script after line 1"), std::string::npos) << err.str();
  EXPECT_EQ(model->GetSetting(VS_VT), 450);
}

TEST_F(Modelrun, ALineLongerThan4096CharactersIsRefused) {
  EXPECT_EQ(Run("# " + std::string(4094, 'x') + "\n"), 0);  // 4096 exactly
  // Two characters plus 4095 make 4097, one too many, even in a comment. The line before it has
  // taken effect, the one after it must not.
  EXPECT_EQ(Run("set VS_VT 450\n# " + std::string(4095, 'x') + "\nset VS_VT 300\n"),
            TScriptRunner::ScriptError);
  EXPECT_NE(err.str().find("line 2: longer than 4096 characters"), std::string::npos) << err.str();
  EXPECT_EQ(model->GetSetting(VS_VT), 450);
  // A file without line ends (a device that never ends) stops at its first 4 KB.
  if (std::filesystem::exists("/dev/zero")) {
    err.str("");
    TScriptRunner runner(*model, out, err);
    EXPECT_EQ(runner.RunFile("/dev/zero"), TScriptRunner::ScriptError);
    EXPECT_NE(err.str().find("line 1: longer than 4096 characters"), std::string::npos);
  }
}

TEST_F(Modelrun, PrintWritesTheTimeBeyond24DaysAnd49DaysPositive) {
  struct Case {
    uint32_t start;   // the model's clock when the script starts, as unsigned ms
    int64_t printed;  // after 2.2 s (40 ticks)
  };
  // Just before 2^31 ms (24.86 days) and just before 2^32 ms (49.7 days).
  for (const Case c : {Case{2147483000u, 2147485200}, Case{4294967000u, 4294969200}}) {
    SCOPED_TRACE(c.start);
    // Releases the model and acquires it again, so that the second case doesn't start with what
    // the first one left.
    TearDown();
    SetUp();
    // The model keeps its time signed, so 4294967000 is stored as -296.
    model->SimTime = model->Clock = static_cast<int32_t>(c.start);
    ASSERT_EQ(Run("run 2.2\nprint\n"), 0);
    EXPECT_EQ(Field(Lines()[0], "t"), c.printed);
  }
}

TEST_F(Modelrun, RunTakesWholeTicksRoundedUp) {
  EXPECT_EQ(Run("run 0.055\n"), 0);
  EXPECT_EQ(model->Clock, 55);
  // The time adds up over the runs: two ticks are 110 ms, and 55 + 110 gives 165.
  EXPECT_EQ(Run("run 0.1\n"), 0);  // 1.8 ticks: 2
  EXPECT_EQ(model->Clock, 165);
  EXPECT_EQ(Run("run 0\n"), 0);
  EXPECT_EQ(model->Clock, 165);
}

TEST_F(Modelrun, PrintShowsTimeValuesMessageSetsAndTheEventsSinceTheLastPrint) {
  const std::string script =
      "set VS_VENTMODE 0\n"
      "set PS_PatStrength 0\n"
      "set VF_STANDBY 0\n"
      "run 30\n"
      "print\n"
      "print\n";
  // The model starts in standby, so the script has to switch that off before breaths can be
  // counted. 30 s is 545.45 ticks, hence 546 ticks or 30030 ms.
  ASSERT_EQ(Run(script), 0);
  const std::vector<std::string> lines = Lines();
  ASSERT_EQ(lines.size(), 2u);
  const std::string& first = lines[0];
  EXPECT_EQ(first.front(), '{');
  EXPECT_EQ(first.back(), '}');
  EXPECT_EQ(Field(first, "t"), model->SimTime);
  for (int i = 0; i < VentMonitorCount; ++i)
    EXPECT_EQ(Field(first, std::string(VentMonitorNames[i])), model->Monitor[i]->Value);
  EXPECT_EQ(Field(first, "MON_Vti"), 500);
  EXPECT_EQ(Field(first, "warnings"), model->Warnings->Value);
  EXPECT_EQ(Field(first, "cautions"), 0);
  EXPECT_EQ(Field(first, "advisories"), 0);
  EXPECT_EQ(Field(first, "breaths"), 6);  // CMV at 12/min for 30 s
  EXPECT_EQ(Field(first, "efforts"), 0);
  // No time passes between the two prints, so this 0 shows that printing restarts the count.
  EXPECT_EQ(Field(lines[1], "breaths"), 0);
}

TEST_F(Modelrun, EffortsCountThePatientsOwnBreathsInCPAP) {
  // PS_FREQ is in tenths, so 200 means 20 breaths a minute and 10 in 30 s. The tolerance of 1
  // leaves room for where the first effort falls. The patient's efforts don't count as breaths,
  // which stay at 0.
  ASSERT_EQ(Run("set VS_VENTMODE 3\nset PS_FREQ 200\nset PS_VtSpn_Target 400\n"
                "set PS_PatStrength 2\nset VF_STANDBY 0\nrun 30\nprint\n"),
            0);
  const std::vector<std::string> lines = Lines();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NEAR(Field(lines[0], "efforts"), 10, 1);  // 20/min
  EXPECT_EQ(Field(lines[0], "breaths"), 0);
}

TEST_F(Modelrun, CurveGivesTheNewest4096SamplesOldestFirst) {
  ASSERT_EQ(Run("set VS_VENTMODE 0\nset VF_STANDBY 0\nrun 40\ncurve paw\ncurve ptrach\n"), 0);
  const std::vector<std::string> lines = Lines();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].rfind("{\"channel\": \"paw\", \"samples\": [", 0), 0u);
  std::vector<int> samples;
  {
    std::string list = lines[0].substr(lines[0].find('[') + 1);
    std::istringstream s(list);
    // Each pass reads a number and skips the comma and space after it. After the last number the
    // skip takes the closing brackets instead, and the next read ends the loop.
    for (int v; s >> v;) {
      samples.push_back(v);
      s.ignore(2);
    }
  }
  ASSERT_EQ(samples.size(), 4096u);
  EXPECT_EQ(samples.back(), model->LiveCurves[0][model->SampleIndex]);
  // The curve is a ring of 4096 samples with SampleIndex at the newest, so the slot after it holds
  // the oldest. The mask wraps the index: after 4095 comes 0.
  EXPECT_EQ(samples.front(), model->LiveCurves[0][(model->SampleIndex + 1) & 0xFFF]);
  EXPECT_EQ(lines[1].rfind("{\"channel\": \"ptrach\"", 0), 0u);
}

// Reads the scenario from the source tree, so a change to that file can change the line count and
// values expected here.
TEST_F(Modelrun, TheDefaultScenarioVentilatesABreathingPatientInCMV) {
  std::ifstream file(std::string(KAVEO_SOURCE_DIR) + "/tools/scenarios/default.txt");
  ASSERT_TRUE(file);
  std::stringstream script;
  script << file.rdbuf();
  ASSERT_EQ(Run(script.str()), 0) << err.str();
  const std::vector<std::string> lines = Lines();
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(model->CurrentMode, model->CMVModel.get());
  EXPECT_EQ(Field(lines[2], "MON_PPlat"), 15);  // PEEP 5 + 500 mL / 50 mL/mbar
  EXPECT_EQ(Field(lines[2], "breaths"), 4);
  EXPECT_EQ(lines[3].rfind("{\"channel\": \"paw\"", 0), 0u);
}

// With no commands the model stays as acquired, and nothing is printed.
TEST_F(Modelrun, AnEmptyScriptLeavesTheModelInStandby) {
  EXPECT_EQ(Run(""), 0);
  EXPECT_TRUE(model->Standby);
  EXPECT_TRUE(out.str().empty());
}

}  // namespace
