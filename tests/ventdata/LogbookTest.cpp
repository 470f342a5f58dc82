#include "ventdata/VentLogger.h"

#include "tests/ventdata/VentDataFixture.h"
#include "values/StringsValue.h"
#include "ventdata/VentModelBoundValues.h"

using namespace model;

namespace ventdata {
namespace {

using testing::TEventLog;

// The sixteen settings of the columns, bound to the model as on the device.
constexpr TVentSettings kColumns[kLogColumnCount] = {
    VS_VENTMODE, VS_O2Konz, VS_VT,   VS_FREQCMV, VS_Ti,    VS_PEEP,  VS_PMAX,   VS_PASB,
    VS_PHigh,    VS_PLow,   VS_THigh, VS_TLow,   VS_TASB,  VS_InspFlow, VS_IntPEEP, VS_FREQAPNOE};

class Logbook : public testing::VentDataTest {
 protected:
  void SetUp() override {
    VentDataTest::SetUp();
    owner = platform::CreateUnowned<platform::TComponent>();
    unit = &platform::Create<values::TStringsValue>(*owner);
    unit->Strings().Add("mbar");
    unit->SetAsInteger(0);
    power = &platform::Create<values::TStringsValue>(*owner);
    for (const char* t : {"Power off", "Power on", "Standby terminated"}) power->Strings().Add(t);
    for (int i = 0; i < kLogColumnCount; ++i) {
      auto& s = platform::Create<TVentSettingValue>(*owner);
      s.SetVentSetting(kColumns[i]);
      s.SetFormat(values::vfmtInteger);
      s.SetSymbolShort(std::string(VentSettingNames[kColumns[i]]).substr(3));
      s.SetUnitRef(unit);
      s.SetRange(-100000, 100000);
      settings[static_cast<size_t>(i)] = &s;
    }
  }
  void TearDown() override {
    owner.reset();
    VentDataTest::TearDown();
  }
  TVentLogger& Log() { return *VentLogger; }
  TVentSettingValue& Setting(int column) { return static_cast<TVentSettingValue&>(*settings[static_cast<size_t>(column)]); }
  // What the device does on entering ventilation.
  void PowerOn() {
    Log().AssignSettings(settings);
    Log().SetEnabled(true);
    power->SetAsInteger(1);
    Log().LogEvent(lkPower, *power);
  }
  // A confirmed setting as the data module's rule logs it.
  void Confirm(int column, int32_t v) {
    Setting(column).SetAsInteger(v);
    Log().LogEvent(lkSetting, Setting(column));
  }
  int32_t Shown(int column) { return Log().Column(column).GetAsInteger(); }
  void Select(int entry) { Log().SetAsInteger(entry); }

  platform::TOwned<platform::TComponent> owner;
  values::TStringsValue* unit = nullptr;
  values::TStringsValue* power = nullptr;
  std::array<values::TValue*, kLogColumnCount> settings{};
};

TEST_F(Logbook, ScriptedSessionReplaysTheSettingsOfEachEntry) {
  const int32_t peep0 = Setting(5).GetAsInteger();
  const int32_t vt0 = Setting(2).GetAsInteger();
  PowerOn();                   // 0
  Confirm(5, peep0 + 2);       // 1
  Confirm(2, vt0 + 100);       // 2
  Confirm(5, peep0 + 4);       // 3
  Log().LogEvent(lkPower, *power);  // 4

  ASSERT_EQ(Log().GetEventCount(), 5);
  EXPECT_EQ(Log().GetAsInteger(), 4) << "the newest entry is selected";
  EXPECT_EQ(Log().GetEventText(0), "Power on");
  EXPECT_EQ(Log().GetEventText(1), "PEEP: " + std::to_string(peep0 + 2) + " mbar");
  EXPECT_EQ(Log().GetEventText(3), "PEEP: " + std::to_string(peep0 + 4) + " mbar");

  struct Row { int entry; int32_t peep, vt; };
  const Row rows[] = {{0, peep0, vt0}, {1, peep0 + 2, vt0}, {2, peep0 + 2, vt0 + 100},
                      {3, peep0 + 4, vt0 + 100}, {4, peep0 + 4, vt0 + 100}, {-1, peep0, vt0}};
  for (const Row& r : rows) {
    Select(r.entry);
    EXPECT_EQ(Shown(5), r.peep) << "entry " << r.entry;
    EXPECT_EQ(Shown(2), r.vt) << "entry " << r.entry;
  }
  Select(2);
  EXPECT_EQ(Log().GetSettingText(5), "PEEP " + std::to_string(peep0 + 2) + " mbar");
  EXPECT_EQ(Log().GetSettingText(0), "VENTMODE: " + std::to_string(Setting(0).GetAsInteger()));
  EXPECT_EQ(Log().GetDateTime(), Log().GetEventTime(2));
}

// Every column at every entry: each shows the number of its own last setting entry up to the
// selected one, else the baseline of the power-on before it.
TEST_F(Logbook, AllSixteenColumnsReplayAtEveryEntry) {
  using Row = std::array<int32_t, kLogColumnCount>;
  std::vector<Row> expected;  // the columns that each entry must show
  Row now{};
  auto live = [&] {
    Row r{};
    for (int c = 0; c < kLogColumnCount; ++c) r[static_cast<size_t>(c)] = Setting(c).GetAsInteger();
    return r;
  };
  auto powerOn = [&] { PowerOn(); now = live(); expected.push_back(now); };
  auto confirm = [&](int c, int32_t delta) {
    const int32_t before = Setting(c).GetAsInteger();
    Confirm(c, before + delta);
    now[static_cast<size_t>(c)] = Setting(c).GetAsInteger();  // the number the entry logged
    EXPECT_NE(now[static_cast<size_t>(c)], before) << "column " << c << " did not change";
    expected.push_back(now);
  };
  powerOn();
  confirm(15, 10);
  confirm(1, 5);
  confirm(7, 2);
  Log().LogEvent(lkAlarm, *power);
  expected.push_back(now);
  confirm(15, 20);
  confirm(10, 50);
  Setting(3).SetAsInteger(Setting(3).GetAsInteger() + 10);  // unlogged: only the next baseline has it
  powerOn();
  confirm(14, 1);
  confirm(1, -3);

  ASSERT_EQ(Log().GetEventCount(), static_cast<int>(expected.size()));
  for (int e = static_cast<int>(expected.size()) - 1; e >= 0; --e) {
    Select(e);
    for (int c = 0; c < kLogColumnCount; ++c)
      EXPECT_EQ(Shown(c), expected[static_cast<size_t>(e)][static_cast<size_t>(c)]) << "entry " << e << " column " << c;
  }
  Select(3);
  EXPECT_EQ(Log().GetSettingText(1), "O2Konz: " + std::to_string(expected[3][1]));
  EXPECT_EQ(Log().GetSettingText(15), "FREQAPNOE " + std::to_string(expected[3][15]) + " mbar");
}

TEST_F(Logbook, KeepsAtMost41EntriesAndTheSelectionOnTheNewest) {
  PowerOn();
  TEventLog log;
  Log().OnChange = log.Handler();
  for (int i = 0; i < 45; ++i) {
    log.Clear();
    Log().LogEvent(lkAlarm, *power);
    EXPECT_LE(Log().GetEventCount(), kLogMaxEntries);
    EXPECT_EQ(Log().GetAsInteger(), Log().GetEventCount() - 1);
    ASSERT_EQ(log.Count(), 1u) << "one announcement per entry, also once the book is full";
    EXPECT_TRUE(log.entries[0].events.Has(values::veText));
  }
  EXPECT_EQ(Log().GetEventCount(), 41);
  EXPECT_EQ(Log().GetIntMax(), 40);
  Log().OnChange = nullptr;
}

TEST_F(Logbook, DisabledLogbookChangesNothing) {
  Log().AssignSettings(settings);
  Log().LogEvent(lkPower, *power);
  EXPECT_EQ(Log().GetEventCount(), 0);
  EXPECT_EQ(Log().GetAsInteger(), -1);
  PowerOn();
  Log().SetEnabled(false);  // power off
  Confirm(5, 7);
  EXPECT_EQ(Log().GetEventCount(), 1);
  EXPECT_EQ(Log().GetAsInteger(), 0);
}

// Each entry keeps the settings as they were when it was made: a later baseline and the
// dropping of old entries change nothing about what an entry shows.
TEST_F(Logbook, EntriesKeepTheSettingsTheDeviceHadThen) {
  const int32_t peep0 = Setting(5).GetAsInteger();
  PowerOn();
  Confirm(5, peep0 + 1);  // entry 1
  Setting(5).SetAsInteger(peep0 + 3);  // changed without an entry (say, a coupling)
  PowerOn();  // a new baseline: PEEP peep0 + 3 (entry 2)
  Select(1);
  EXPECT_EQ(Shown(5), peep0 + 1) << "not the later baseline";
  Select(0);
  EXPECT_EQ(Shown(5), peep0);

  for (int i = 0; i < 45; ++i) Log().LogEvent(lkAlarm, *power);  // entries 0..6 are dropped
  Select(0);
  EXPECT_EQ(Shown(5), peep0 + 3) << "the dropped change is not lost";
}

TEST_F(Logbook, SettingNoColumnShowsChangesNoColumn) {
  PowerOn();
  auto& other = platform::Create<TVentSettingValue>(*owner);
  other.SetVentSetting(VS_VTApnoe);
  std::array<int32_t, kLogColumnCount> before{};
  for (int i = 0; i < kLogColumnCount; ++i) before[static_cast<size_t>(i)] = Shown(i);
  other.SetAsInteger(other.GetAsInteger() + 10);
  Log().LogEvent(lkSetting, other);
  for (int i = 0; i < kLogColumnCount; ++i) EXPECT_EQ(Shown(i), before[static_cast<size_t>(i)]) << i;
}

TEST_F(Logbook, EntryTextUsesTheNumberThenAndTheFormatNow) {
  PowerOn();
  Confirm(5, 12);
  Setting(5).SetAsInteger(15);
  EXPECT_EQ(Log().GetEventText(1), "PEEP: 12 mbar");
  Setting(5).SetFormat(values::vfmtPerCent);
  EXPECT_EQ(Log().GetEventText(1), "PEEP: " + values::FormatByRule(values::vfmtPerCent, 12) + " mbar");
}

TEST_F(Logbook, EntriesOutliveTheirValues) {
  PowerOn();
  Confirm(5, 12);
  owner.reset();  // the values go before the logbook, as at exit
  EXPECT_EQ(Log().GetEventText(0), "Power on");
  EXPECT_EQ(Log().GetEventText(1), "PEEP: 12 mbar");
  EXPECT_EQ(Log().Entry(1)->Value, nullptr);
  Select(1);  // replaying needs no value
  EXPECT_EQ(Log().GetSettingText(5), "  ");
}

TEST_F(Logbook, ClearedBeforeItsValuesGoItReadsNoneOfThemAgain) {
  PowerOn();
  Confirm(5, 12);
  Confirm(2, 450);
  TEventLog events;
  Log().OnChange = events.Handler();
  Log().Clear();  // what the program's end does before it frees the data module
  EXPECT_EQ(Log().GetEventCount(), 0);
  EXPECT_EQ(Log().GetAsInteger(), -1);
  EXPECT_EQ(Log().Entry(0), nullptr);
  for (int i = 0; i < kLogColumnCount; ++i) EXPECT_NE(Log().Column(i).LookupValue(), settings[static_cast<size_t>(i)]) << i;
  EXPECT_GT(events.Count(), 0u);  // the logbook's page hears it
  Log().OnChange = nullptr;
  owner.reset();  // nothing of the logbook points at them any more
  EXPECT_EQ(Log().GetEventCount(), 0);
  EXPECT_EQ(Log().GetSettingText(5), "  ");
}

TEST_F(Logbook, KnobStepsTheSelectionAndPushingKeepsItOpen) {
  EXPECT_TRUE(Log().Styles().Has(values::vsReverseInc));
  EXPECT_TRUE(Log().Styles().Has(values::vsNoTimeout));
  EXPECT_TRUE(Log().GetLiveEdit());
  EXPECT_FALSE(Log().ConfirmEdit());
}

}  // namespace
}  // namespace ventdata
