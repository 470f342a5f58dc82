/*
 * Checks how a value bound to a number of the model writes to it and hears of its changes. A write
 * goes into the model, whose callback makes each value bound to that number raise OnChange, so the
 * writer hears of its own write by the same path as the others. Choosing another member moves the
 * link, and destroying the value drops the link and its hold on the model. Starting numbers and
 * link counts that may vary are read first, and results are compared with them.
 */
#include "ventdata/VentModelBoundValues.h"

#include "tests/ventdata/VentDataFixture.h"
#include "values/ValueStack.h"

namespace ventdata {
namespace {

using testing::TEventLog;
using values::TValueEvents;
using values::veText;
using values::veValue;

class ModelBoundValues : public testing::VentDataTest {};

TEST_F(ModelBoundValues, WriteReachesTheModelAndComesBackAsOneAnnouncement) {
  auto value = platform::CreateUnowned<TVentSettingValue>();
  value->SetVentSetting(VS_PEEP);
  TEventLog log;
  value->OnChange = log.Handler();
  const int32_t before = Model().GetSetting(VS_PEEP);
  value->SetAsInteger(before + 3);
  EXPECT_EQ(Model().GetSetting(VS_PEEP), before + 3);
  // The model's field is ten times the setting: if the setting was 5, the write makes it 8 and
  // PEEP becomes 80.
  EXPECT_EQ(Model().PEEP, (before + 3) * 10) << "the model applied it in its own units";
  ASSERT_EQ(log.Count(), 1u);
  EXPECT_EQ(log.entries[0].sender, value.get());
  // Both events arrive in one call. A separate call for the text would already fail the count
  // above.
  EXPECT_EQ(log.entries[0].events, (TValueEvents{veValue, veText}));
  EXPECT_EQ(value->GetAsInteger(), before + 3);

  log.Clear();
  value->SetAsInteger(before + 3);  // the number the model holds: nothing at all
  EXPECT_EQ(log.Count(), 0u);
}

// An edit may announce other events, such as a text change, so the loop looks for veValue alone.
// The model holds the same number before and after, which leaves no value change to report.
TEST_F(ModelBoundValues, ConfirmedEditWithTheSameNumberAnnouncesNoValueChange) {
  auto value = platform::CreateUnowned<TVentSettingValue>();
  value->SetVentSetting(VS_PEEP);
  value->SetRange(0, 50);
  TEventLog log;
  value->OnChange = log.Handler();
  value->BeginEdit();
  value->ConfirmEdit();
  for (const auto& e : log.entries) EXPECT_FALSE(e.events.Has(veValue));
}

// The knob edits the value's own edit value; only the confirm hands the number to the model.
TEST_F(ModelBoundValues, EditCycleOnTheStackWritesTheModelOnConfirm) {
  auto value = platform::CreateUnowned<TVentSettingValue>();
  value->SetVentSetting(VS_PEEP);
  // The range must leave room for two steps above the starting number, or the edit value could not
  // reach before + 2.
  value->SetRange(0, 35);
  value->SetStyles({values::vsIncrement});
  const int32_t before = Model().GetSetting(VS_PEEP);
  TEventLog log;
  value->OnChange = log.Handler();
  value->EditAt(3);
  ASSERT_TRUE(value->IsEditing());
  // StepTop acts on whatever is on top of the stack, hence the check just before that this value
  // is being edited. With vsIncrement a negative count raises the number: from 5, -2 gives an edit
  // value of 7 while the model still holds 5.
  values::ValueStack().StepTop(-2);  // two steps clockwise raise it
  EXPECT_EQ(value->GetEditValue(), before + 2);
  EXPECT_EQ(Model().GetSetting(VS_PEEP), before) << "not before the confirm";
  for (const auto& e : log.entries) EXPECT_FALSE(e.events.Has(veValue));
  // Drops what the editing phase announced, so the count below covers the confirm alone.
  log.Clear();
  EXPECT_TRUE(value->ConfirmViaStack());
  EXPECT_EQ(Model().GetSetting(VS_PEEP), before + 2);
  // Counts just the entries that carry veValue. The confirm may announce other things as well, so
  // the size of the log would be the wrong measure.
  int valueEvents = 0;
  for (const auto& e : log.entries) valueEvents += e.events.Has(veValue);
  EXPECT_EQ(valueEvents, 1) << "announced once, by the model's callback";
  EXPECT_FALSE(value->IsEditing());
  // The log is declared after the value and so destroyed first; the handler is detached while both
  // exist.
  value->OnChange = nullptr;
}

TEST_F(ModelBoundValues, ModelCouplingIsAnnouncedByEveryBoundValue) {
  auto cmv = platform::CreateUnowned<TVentSettingValue>();
  cmv->SetVentSetting(VS_FREQCMV);
  auto bipap = platform::CreateUnowned<TVentSettingValue>();
  bipap->SetVentSetting(VS_FREQBIPAP);
  auto bipap2 = platform::CreateUnowned<TVentSettingValue>();
  bipap2->SetVentSetting(VS_FREQBIPAP);
  TEventLog cmvLog, bipapLog, bipap2Log;
  cmv->OnChange = cmvLog.Handler();
  bipap->OnChange = bipapLog.Handler();
  bipap2->OnChange = bipap2Log.Handler();

  // Picks a rate that differs from the present one, as writing an equal number announces nothing:
  // 150 becomes 160, anything else becomes 150.
  const int32_t rate = Model().GetSetting(VS_FREQCMV) == 150 ? 160 : 150;
  cmv->SetAsInteger(rate);  // the model copies the rate into the BIPAP rate
  EXPECT_EQ(bipap->GetAsInteger(), rate);
  // One entry also shows that the copy into the BIPAP rate does not come back as a second change
  // of the CMV rate.
  EXPECT_EQ(cmvLog.Count(), 1u);
  ASSERT_EQ(bipapLog.Count(), 1u);
  EXPECT_EQ(bipapLog.entries[0].events, (TValueEvents{veValue, veText}));
  EXPECT_EQ(bipap2Log.Count(), 1u) << "two values bound to one model value both announce";

  bipapLog.Clear();
  bipap2Log.Clear();
  bipap2->SetAsInteger(rate + 10);  // written by the other one
  EXPECT_EQ(bipapLog.Count(), 1u);
  EXPECT_EQ(bipap2Log.Count(), 1u);
  // The coupling works in both directions: a write to the BIPAP rate moves the CMV rate too.
  EXPECT_EQ(cmv->GetAsInteger(), rate + 10);
}

TEST_F(ModelBoundValues, FlagSetByTheModelDuringARunIsAnnounced) {
  auto stamp = platform::CreateUnowned<TVentFlagValue>();
  stamp->SetVentFlag(VF_TIMESTAMP);
  TEventLog log;
  stamp->OnChange = log.Handler();
  Model().Run();
  // A run may set the stamp more than once, so a minimum is required and the last entry is
  // examined.
  ASSERT_GE(log.Count(), 1u);
  EXPECT_EQ(log.entries.back().events, (TValueEvents{veValue, veText}));
  // The flag value carries the simulation time here, so its integer is not confined to 0 and 1.
  EXPECT_EQ(stamp->GetAsInteger(), Model().SimTime);
}

TEST_F(ModelBoundValues, NewValuesBindToTheFirstMemberAndRebindSilently) {
  auto flag = platform::CreateUnowned<TVentFlagValue>();
  auto setting = platform::CreateUnowned<TVentSettingValue>();
  auto limit = platform::CreateUnowned<TVentLimitValue>();
  EXPECT_EQ(flag->BoundModelValue(), Model().Flags[0].get());
  EXPECT_EQ(setting->BoundModelValue(), Model().Settings[VS_VENTMODE].get());
  EXPECT_EQ(limit->BoundModelValue(), Model().Limits[VA_VTHi].get());

  TEventLog log;
  limit->OnChange = log.Handler();
  // This limit has links before the test adds its own, so the later check compares with this
  // count. VA_VTHi can be checked against plain 0.
  const size_t pawLinks = Model().Limits[VA_Paw]->LinkCount();  // the curve registry's
  limit->SetVentLimit(VA_Paw);
  EXPECT_EQ(log.Count(), 0u) << "rebinding announces nothing";
  EXPECT_EQ(limit->GetAsInteger(), Model().GetLimit(VA_Paw));
  limit->SetVentLimit(VA_Paw);  // the same member again: still bound once
  EXPECT_EQ(Model().Limits[VA_Paw]->LinkCount(), pawLinks + 1);
  EXPECT_EQ(Model().Limits[VA_VTHi]->LinkCount(), 0u);
  // Shows that the new link really calls back, which the silent rebinding above could not prove.
  Model().SetLimit(VA_Paw, Model().GetLimit(VA_Paw) + 5);
  EXPECT_EQ(log.Count(), 1u);
}

TEST_F(ModelBoundValues, FreedValueIsNoLongerCalled) {
  const size_t before = Model().Settings[VS_VT]->LinkCount();
  {
    auto value = platform::CreateUnowned<TVentSettingValue>();
    value->SetVentSetting(VS_VT);
    EXPECT_EQ(Model().Settings[VS_VT]->LinkCount(), before + 1);
  }
  EXPECT_EQ(Model().Settings[VS_VT]->LinkCount(), before);
  // A link left behind by the destructor would be called here, with the value already gone.
  Model().SetSetting(VS_VT, Model().GetSetting(VS_VT) + 10);  // reaches no freed value
}

TEST_F(ModelBoundValues, EachValueHoldsTheModel) {
  const int32_t users = Model().RefCount;
  auto value = platform::CreateUnowned<TVentFlagValue>();
  EXPECT_EQ(Model().RefCount, users + 1);
  value.reset();
  EXPECT_EQ(Model().RefCount, users);
}

}  // namespace
}  // namespace ventdata
