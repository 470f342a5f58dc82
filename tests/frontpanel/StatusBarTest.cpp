// The status bar's rules and what the frame writes into it, on the real alarm value and
// logbook with a recording front.

#include <gtest/gtest.h>

#include "frontpanel/StatusBarRules.h"
#include "tests/frontpanel/StatesFixture.h"

namespace frontpanel {
namespace {

using testing::StatesTest;

TEST(StatusBarRules, TheAdviceTableSelectsTheListedAdvice) {
  // Pairs of alarm index and advice number. An index that is not listed is expected to give 0,
  // just like those listed with 0.
  const std::pair<int32_t, int32_t> listed[] = {
      {0, 0},   {1, 12},  {2, 54},  {3, 54},  {4, 54},  {5, 54},  {6, 50},  {7, 51},
      {16, 0},  {17, 1},  {18, 4},  {32, 14}, {33, 14}, {34, 14}, {35, 14}, {36, 14},
      {37, 14}, {38, 14}, {39, 14}, {40, 35}, {41, 35}, {42, 0},  {44, 0},  {45, 14},
      {46, 14}, {47, 14}, {48, 0},  {49, 0},  {50, 0},  {51, 0},  {52, 44},
  };
  int nonZero = 0;
  for (int32_t i = 0; i < kAlarmTextCount; ++i) {
    int32_t want = 0;
    for (auto [index, advice] : listed)
      if (index == i) want = advice;
    EXPECT_EQ(AlarmAdvice(i), want) << i;
    if (AlarmAdvice(i) != 0) ++nonZero;
  }
  // Of the 31 listed pairs 8 have advice 0, which leaves 23.
  EXPECT_EQ(nonZero, 23);
  // Outside the table the result is -1, which differs from 0, an alarm that exists but has no
  // advice.
  EXPECT_EQ(AlarmAdvice(-1), -1);
  EXPECT_EQ(AlarmAdvice(64), -1);
}

TEST(StatusBarRules, WithoutAnAlarmALatchedWarningAsksForReset) {
  EXPECT_EQ(AdviceFor(-1, true), 43);
  EXPECT_EQ(AdviceFor(-1, false), -1);
  EXPECT_EQ(AdviceFor(45, true), 14) << "a shown alarm gives its own advice";
  // An index outside the table with no latched warning gives -1, the same as no alarm.
  EXPECT_EQ(AdviceFor(99, false), -1);
}

TEST(StatusBarRules, TheAlarmFieldTakesThePriorityColours) {
  struct Row {
    int32_t index;
    bool niv;
    TStatusLook look;
  };
  // NIV changes the look only when no alarm shows: 45 and 18 give the same colours with and
  // without it.
  const Row rows[] = {
      {45, false, {9, 16}}, {45, true, {9, 16}},   // warning: red, white text
      {18, false, {8, 6}},  {18, true, {8, 6}},    // caution: yellow, black text
      {0, false, {8, 6}},                          // advisory: yellow as well
      {-1, false, {5, 16}},                        // none: the blue bar, white text
      {-1, true, {6, 6}},                          // none in NIV: the green bar, black text
  };
  for (const Row& r : rows) EXPECT_EQ(AlarmFieldLook(r.index, r.niv), r.look) << r.index << " " << r.niv;
}

TEST(StatusBarRules, NIVTurnsTheBarsGreenWithBlackText) {
  EXPECT_EQ(NIVLook(true), (TNIVLook{6, 6, 2}));
  EXPECT_EQ(NIVLook(false), (TNIVLook{5, 16, 17}));
}

TEST(StatusBarRules, ThePatientSymbolFollowsTriggerCategoryAndNIV) {
  struct Row {
    bool trigger;
    int32_t mode;
    bool niv;
    int32_t bitmap;
  };
  // Without a trigger, the mode and NIV choose the bitmap: mode 0 gives 8, or 31 in NIV. Mode -1
  // falls back to the bitmap of mode 0.
  const Row rows[] = {
      {true, 0, false, 13}, {true, 1, true, 33},  {false, 0, false, 8}, {false, -1, false, 8},
      {false, 0, true, 31}, {false, 1, false, 12}, {false, 2, true, 32},
  };
  for (const Row& r : rows) EXPECT_EQ(PatientSymbol(r.trigger, r.mode, r.niv), r.bitmap);
}

class StatusBarTest : public StatesTest {
 protected:
  // Replaces the whole mask, so SetWarnings(0) clears every warning at once.
  void SetWarnings(uint32_t w) { model::VentModel->Warnings->SetValue(static_cast<int32_t>(w)); }
};

TEST_F(StatusBarTest, AWarningShowsItsAdviceWhileInfoIsOn) {
  LoadModule();
  ToVentilation();
  st_Info->SetAsInteger(1);
  EXPECT_TRUE(vtxt_ContextInfo->GetVisible());
  EXPECT_FALSE(vtxt_AlarmInfo->GetVisible()) << "no alarm, no advice";
  // The mask is bit 13, and warnings start at index 32: 32 + 13 = 45, for which the advice table
  // gives 14.
  SetWarnings(0x2000);  // "MV low"
  EXPECT_EQ(st_Alarm->AsInteger(), 45);
  EXPECT_EQ(vtxt_AlarmInfo->AsInteger(), 14);
  EXPECT_TRUE(vtxt_AlarmInfo->GetVisible());
  EXPECT_EQ(front.alarmLook, (TStatusLook{9, 16}));
  // It clears but stays shown: the advice asks for a reset.
  SetWarnings(0);
  EXPECT_EQ(st_Alarm->AsInteger(), -1);
  EXPECT_EQ(vtxt_AlarmInfo->AsInteger(), 43);
  EXPECT_TRUE(vtxt_AlarmInfo->GetVisible());
  EXPECT_EQ(front.alarmLook, (TStatusLook{5, 16}));
  // The reset drops the latched warning. With no alarm shown either, the advice goes from 43 to -1
  // and the line is hidden.
  states->ResetCheckClick();
  EXPECT_EQ(vtxt_AlarmInfo->AsInteger(), -1);
  EXPECT_FALSE(vtxt_AlarmInfo->GetVisible());
  // With Info off neither line shows.
  SetWarnings(0x2000);
  // The warning was set while Info was still on, so this step has to hide a line that has
  // something to show.
  st_Info->SetAsInteger(0);
  EXPECT_FALSE(vtxt_AlarmInfo->GetVisible());
  EXPECT_FALSE(vtxt_ContextInfo->GetVisible());
}

TEST_F(StatusBarTest, StandbyAsksToConfirmItWithReset) {
  ToVentilation();
  st_Info->SetAsInteger(1);
  // Standby raises alarm 52, whose entry in the advice table is 44; the fixture's text for that
  // row repeats the number.
  states->StandbyClick();
  EXPECT_EQ(st_Alarm->AsInteger(), 52);
  EXPECT_EQ(vtxt_AlarmInfo->AsInteger(), 44);
  EXPECT_EQ(vtxt_AlarmInfo->GetText(), "advice 44");
}

TEST_F(StatusBarTest, EveryAlarmButTheNebulizerIsLogged) {
  LoadModule();
  ToVentilation();
  // Counted only now, so that entries logged on the way to ventilation do not matter.
  const int n = Log().GetEventCount();
  model::VentModel->Advisories->SetValue(0x1);  // "Nebulizer on", index 0
  EXPECT_EQ(Log().GetEventCount(), n);
  model::VentModel->Advisories->SetValue(0);
  // Bit 2 of the cautions gives index 16 + 2 = 18. The count of n + 1 also shows that clearing the
  // advisory logged nothing.
  model::VentModel->Cautions->SetValue(0x4);  // "Apnoea ventilation"
  EXPECT_EQ(Log().GetEventCount(), n + 1);
  EXPECT_EQ(LastLogText(), "Apnoea ventilation");
  // The caution is still set; the warning takes over the field and adds one entry of its own.
  SetWarnings(0x2000);
  EXPECT_EQ(Log().GetEventCount(), n + 2);
  EXPECT_EQ(LastLogText(), "MV low");
}

TEST_F(StatusBarTest, TheHelpLineShowsTheEditedValuesTagBeforeThePages) {
  ToVentilation();
  // Menu value 7 shows page 29. Its tag must be in place before the menu changes, because the help
  // line is worked out during that change.
  front.pageTags[29] = 21;
  st_Menu->SetAsInteger(7);
  EXPECT_EQ(vtxt_ContextInfo->AsInteger(), 21);
  values::TIntValue& volume = platform::Create<values::TIntValue>(*owner);
  volume.SetTag(22);
  // Opening the edit changes the value stack, whose handler has the status bar choose the help
  // line again: the value's 22 wins over the page's 21.
  volume.EditAt(2);
  EXPECT_EQ(vtxt_ContextInfo->AsInteger(), 22);
  values::ValueStack().CancelValue(volume);
  EXPECT_EQ(vtxt_ContextInfo->AsInteger(), 21);
  // A value without a Tag leaves the page's help.
  values::TIntValue& plain = platform::Create<values::TIntValue>(*owner);
  plain.EditAt(2);
  EXPECT_EQ(vtxt_ContextInfo->AsInteger(), 21);
  values::ValueStack().CancelValue(plain);
  st_Menu->SetAsInteger(-1);
  EXPECT_EQ(vtxt_ContextInfo->AsInteger(), -1) << "no page, no help";
}

TEST_F(StatusBarTest, NIVTurnsTheBarAndTheAlarmFieldGreenAndTheSymbolsBlack) {
  TdmQ7Values& dm = LoadModule();
  ToVentilation();
  dm.strt_NIV->SetAsInteger(1);
  // The fixture binds no handler to strt_NIV, so the test has to ask for the update itself, here
  // and after switching NIV off.
  status->UpdateNIVDisplay();
  EXPECT_TRUE(front.niv);
  EXPECT_EQ(front.nivLook, NIVLook(true));
  EXPECT_EQ(front.alarmLook, (TStatusLook{6, 6}));
  EXPECT_EQ(front.triggerSymbol, 31);
  // An alarm's colours replace the NIV green: first the caution's yellow, then the warning's red
  // while the caution is still set.
  model::VentModel->Cautions->SetValue(0x4);
  EXPECT_EQ(front.alarmLook, (TStatusLook{8, 6}));
  SetWarnings(0x2000);
  EXPECT_EQ(front.alarmLook, (TStatusLook{9, 16}));
  // The mode is 1 now, which gives bitmap 32 in NIV and 12 once NIV is off.
  dm.VS_PatientMode->SetAsInteger(1);
  status->UpdatePatientSymbol();
  EXPECT_EQ(front.triggerSymbol, 32);
  dm.strt_NIV->SetAsInteger(0);
  status->UpdateNIVDisplay();
  EXPECT_EQ(front.triggerSymbol, 12);
  EXPECT_EQ(front.nivLook, NIVLook(false));
}

TEST_F(StatusBarTest, WithoutADataModuleTheBarIsInvasive) {
  ToVentilation();
  // LoadModule was not called, so there is no NIV setting or patient mode to read, and the symbol
  // is the one for mode 0 without NIV.
  status->UpdateNIVDisplay();
  EXPECT_FALSE(front.niv);
  EXPECT_EQ(front.triggerSymbol, 8);
  EXPECT_EQ(front.alarmLook, (TStatusLook{5, 16}));
}

}  // namespace
}  // namespace frontpanel
