// Input values: hard and soft limits with their messages, passing a soft limit, defaults,
// dependent values, clipping, and the mended faults of the edit cycle.

#include "ValueTestSupport.h"
#include "values/InputValue.h"

namespace values::test {
namespace {

using platform::CreateUnowned;

// The fields follow the order of the arguments of add, so {true, true, 80, 7} is a soft upper
// limit at 80 with ident 7.
struct Limit {
  bool upper, soft;
  int32_t value, ident;
};

class InputValues : public ValueTest {
 protected:
  // The common ground of these tests: a value from 0 to 100 in steps of 10, with limits that each
  // test sets through the list.
  void SetUp() override {
    ValueTest::SetUp();
    v->SetRange(0, 100);
    v->SetDelta(vd10);
    // The handler reads the list when it is called, so a test may fill or replace limits after
    // SetUp and before the next BeginEdit. It also hands over info as the value that receives the
    // ident of the limit that stopped a step.
    v->OnGetLimits = [this](TValue*& i, const TGetIntLimitsProc& add) {
      i = info.get();
      for (const Limit& l : limits) add(l.upper, l.soft, l.value, l.ident);
    };
    // Here -1 stands for no message, so the range has to reach down to it.
    info->SetRange(-1, 100);
    info->SetAsInteger(-1);
  }
  // One clockwise knob step (raises the value).
  bool Up(int n = 1) {
    // Step counts the other way round, so raising needs a negative number. The count it hands back
    // is not used; the result tells whether the value moved.
    int32_t count = 0;
    return v->Step(-n, count);
  }
  bool Down(int n = 1) {
    int32_t count = 0;
    return v->Step(n, count);
  }

  platform::TOwned<TInputValue> v = CreateUnowned<TInputValue>();
  platform::TOwned<TIntValue> info = CreateUnowned<TIntValue>();
  // Empty by default, which leaves just the ends of the range as limits.
  std::vector<Limit> limits;
};

TEST_F(InputValues, TheFullSoftLimitCycle) {
  limits = {{true, true, 80, 7}};
  v->SetAsInteger(50);
  Recorder r;
  v->OnChange = r.Handler("v");
  v->BeginEdit();
  struct Step {
    bool up;
    bool moved;
    int32_t editValue, limitState, info;
  };
  // Landing on the limit is not yet a stop: the third step reaches 80 with state 0 and no message.
  // The fourth is refused, and only then do the state turn to 1 and ident 7 appear.
  const Step steps[] = {{true, true, 60, 0, -1}, {true, true, 70, 0, -1}, {true, true, 80, 0, -1},
                        {true, false, 80, 1, 7}};
  for (const Step& s : steps) {
    EXPECT_EQ(s.up ? Up() : Down(), s.moved) << s.editValue;
    EXPECT_EQ(v->GetEditValue(), s.editValue);
    EXPECT_EQ(v->LimitState(), s.limitState) << s.editValue;
    EXPECT_EQ(info->AsInteger(), s.info) << s.editValue;
  }
  // Forgets the events of the steps, so that the next comparison sees those of the push alone.
  r.Clear();
  EXPECT_FALSE(v->ConfirmEdit()) << "the first push passes the limit";
  EXPECT_EQ(r.Events(), (std::vector<uint32_t>{Bits({veLimitReached})}));
  EXPECT_EQ(v->PassedLimitIdent(), 7);
  EXPECT_EQ(info->AsInteger(), -1);
  EXPECT_TRUE(v->IsEditing());
  // With the limit passed, the steps go on from 80 to 90 and 100, where the range ends.
  EXPECT_TRUE(Up());
  EXPECT_TRUE(Up());
  EXPECT_EQ(v->GetEditValue(), 100);
  EXPECT_FALSE(Up());
  EXPECT_EQ(info->AsInteger(), -1) << "at the range end the message is not written";
  r.Clear();
  EXPECT_TRUE(v->ConfirmEdit());
  EXPECT_EQ(v->AsInteger(), 100);
  EXPECT_FALSE(v->IsEditing());
  // The whole commit arrives as one delivery with four events joined, not as four calls.
  EXPECT_EQ(r.Events(), (std::vector<uint32_t>{Bits({veEditState, veConfirmed, veValue, veText})}));
}

TEST_F(InputValues, ASoftLimitAlreadyBehindStartsPassedAndComesBack) {
  // The edit starts at 90, beyond the soft limit at 80, so the way up to 100 is free.
  limits = {{true, true, 80, 7}};
  v->SetAsInteger(90);
  v->BeginEdit();
  EXPECT_TRUE(Up());
  EXPECT_EQ(v->GetEditValue(), 100);
  // 90 goes to 80 and then 70 and 60 would follow if the third step were counted from 80; counted
  // from 100, where the value now stands, the three steps end at 70.
  for (int i = 0; i < 3; ++i) Down();
  EXPECT_EQ(v->GetEditValue(), 70);
  EXPECT_TRUE(Up());
  EXPECT_FALSE(Up()) << "active again below it";
  EXPECT_EQ(v->GetEditValue(), 80);
}

TEST_F(InputValues, HardLimitsAreNeverPassed) {
  // The hard limit is listed first although it lies farther off: what stops the value is the
  // nearest limit, not the first in the list.
  limits = {{true, false, 80, 3}, {true, true, 70, 4}};
  v->SetAsInteger(50);
  v->BeginEdit();
  // Steps until one is refused: 50, 60, 70. The push that follows passes the soft limit, and the
  // second loop then runs on to the hard one at 80.
  while (Up()) {
  }
  EXPECT_EQ(v->GetEditValue(), 70);
  EXPECT_EQ(info->AsInteger(), 4);
  EXPECT_FALSE(v->ConfirmEdit());
  while (Up()) {
  }
  EXPECT_EQ(v->GetEditValue(), 80);
  EXPECT_EQ(info->AsInteger(), 3);
  EXPECT_TRUE(v->ConfirmEdit()) << "a push at a hard limit confirms";
  EXPECT_EQ(v->AsInteger(), 80);
}

// Mended: passing applied to hard limits too, so stepping back below one marked it passed.
TEST_F(InputValues, SteppingBackDoesNotMarkHardLimitsPassed) {
  limits = {{true, false, 80, 3}};
  v->SetAsInteger(90);  // beyond the hard limit already
  v->BeginEdit();
  EXPECT_FALSE(Up()) << "a hard limit stops even from beyond";
  Down();
  // Entry 0 is the end of the range, so the limits from the handler are numbered from 1.
  EXPECT_FALSE(v->UpperLimits().Entry(1).Passed);
  EXPECT_EQ(v->UpperLimits().Current(), 1);
}

TEST_F(InputValues, OfEqualLimitsTheFirstIsCurrent) {
  limits = {{true, true, 60, 1}, {true, false, 60, 2}};
  v->SetAsInteger(50);
  v->BeginEdit();
  EXPECT_EQ(v->UpperLimits().Current(), 1);
  // The new list takes effect with the next BeginEdit, so the open edit is cancelled first.
  limits = {{true, true, 100, 5}};
  v->CancelEdit();
  v->BeginEdit();
  EXPECT_EQ(v->UpperLimits().Current(), 0) << "the range end stays current on a tie";
}

TEST_F(InputValues, LowerSoftLimitStopsDownwardSteps) {
  limits = {{false, true, 20, 9}};
  v->SetAsInteger(40);
  v->BeginEdit();
  Down();
  Down();
  EXPECT_FALSE(Down());
  // The sign gives the side: -1 for a stop at a lower limit, 1 for one at an upper limit.
  EXPECT_EQ(v->LimitState(), -1);
  EXPECT_EQ(info->AsInteger(), 9);
  EXPECT_FALSE(v->ConfirmEdit());
  EXPECT_TRUE(Down());
  EXPECT_EQ(v->GetEditValue(), 10);
}

TEST_F(InputValues, AnEditFromNoValueStartsAtTheDefaultInOneDelivery) {
  v->SetIntDefault(30);
  // -32768 is the mark for no value, and the edit then takes its start from the default of 30.
  v->SetAsInteger(-32768);
  Recorder r;
  v->OnChange = r.Handler("v");
  v->BeginEdit();
  EXPECT_EQ(r.Events(), (std::vector<uint32_t>{Bits({veEditState, veText})}));
  EXPECT_EQ(v->GetEditValue(), 30);
}

TEST_F(InputValues, ReverseIncIsIgnored) {
  v->SetAsInteger(50);
  v->SetStyles({vsReverseInc});
  v->BeginEdit();
  Up();
  // 50 goes up to 60 just as it does without the style.
  EXPECT_EQ(v->GetEditValue(), 60);
}

TEST_F(InputValues, OnGetDeltaSelectsCustomStepping) {
  // The handler's result is used as the distance: two clicks give 6, so 50 becomes 56 and not a
  // multiple of ten. Setting the handler also replaces the vd10 chosen in SetUp.
  v->SetOnGetDelta([](int32_t, int32_t& count) { return count * 3; });
  EXPECT_EQ(v->Delta(), vdCustom);
  v->SetAsInteger(50);
  v->BeginEdit();
  Up(2);
  EXPECT_EQ(v->GetEditValue(), 56);
}

// Mended: a cancelled edit left its stop behind, so the next edit's first push passed a
// soft limit it had never reached instead of confirming.
TEST_F(InputValues, CancelAndBeginClearTheLimitState) {
  limits = {{true, true, 80, 7}};
  // The value starts exactly on the limit, so the very first step up is refused and sets the
  // state.
  v->SetAsInteger(80);
  v->BeginEdit();
  EXPECT_FALSE(Up());
  EXPECT_EQ(v->LimitState(), 1);
  v->CancelEdit();
  EXPECT_EQ(v->LimitState(), 0);
  v->BeginEdit();
  EXPECT_TRUE(v->ConfirmEdit()) << "nothing stopped in this edit: the push confirms";
}

// Links a second value whose edit value is worked out as twice the master's. Its range reaches
// 1000, so doubling the master's highest value of 100 stays inside it.
class Dependents : public InputValues {
 protected:
  void SetUp() override {
    InputValues::SetUp();
    dep->SetRange(0, 1000);
    v->SetDependentValue(dep.get());
    v->OnCalcDependentValue = [](platform::TObject*, platform::TObject*, int32_t master, int32_t& slave) {
      slave = master * 2;
    };
    // The two start out consistent, 50 and 100, so later differences come from the edit.
    v->SetAsInteger(50);
    dep->SetAsInteger(100);
  }
  platform::TOwned<TInputValue> dep = CreateUnowned<TInputValue>();
};

TEST_F(Dependents, FollowTheMastersEditsAndCommitTogether) {
  v->BeginEdit();
  EXPECT_TRUE(dep->IsEditing());
  Up();
  // The master moved to 60, and the dependent's edit value was recalculated at once, before
  // anything was confirmed.
  EXPECT_EQ(dep->GetEditValue(), 120);
  EXPECT_TRUE(v->ConfirmEdit());
  EXPECT_EQ(v->AsInteger(), 60);
  EXPECT_EQ(dep->AsInteger(), 120);
  EXPECT_FALSE(dep->IsEditing());
}

TEST_F(Dependents, ARefusingDependentKeepsBothEditsOpen) {
  // Replaces nothing on the master: the limit belongs to the dependent, so it is the dependent
  // that refuses the push.
  dep->OnGetLimits = [](TValue*&, const TGetIntLimitsProc& add) { add(true, true, 110, 5); };
  dep->SetDelta(vd10);
  v->BeginEdit();
  int32_t count = 0;
  dep->Step(-1, count);  // 100 -> 110, onto its soft limit
  dep->Step(-1, count);  // stopped there
  ASSERT_EQ(dep->LimitState(), 1);
  // The master asks its dependent before committing; with that one stopped at its limit, neither
  // value is taken over.
  EXPECT_FALSE(v->ConfirmEdit());
  EXPECT_TRUE(v->IsEditing());
  EXPECT_TRUE(dep->IsEditing());
}

TEST_F(Dependents, CancelReachesTheDependent) {
  v->BeginEdit();
  Up();
  v->CancelEdit();
  EXPECT_FALSE(dep->IsEditing());
  // The recalculated 120 was an edit value, so cancelling leaves the committed 100 as it was.
  EXPECT_EQ(dep->AsInteger(), 100);
}

TEST_F(Dependents, ReplacingWhileEditingMovesTheEdit) {
  auto other = CreateUnowned<TInputValue>();
  v->BeginEdit();
  // Changing the link in the middle of an edit ends the edit of the old dependent and opens one on
  // the new, so no value is left editing without its master.
  v->SetDependentValue(other.get());
  EXPECT_FALSE(dep->IsEditing());
  EXPECT_TRUE(other->IsEditing());
}

TEST_F(Dependents, AFreedDependentIsDropped) {
  dep.reset();
  // The link clears itself when the dependent is destroyed, and the master can then be edited
  // alone even though its calculation handler is still set.
  EXPECT_EQ(v->DependentValue(), nullptr);
  v->BeginEdit();
  EXPECT_TRUE(Up());
}

// Mended: a dependent value that is the value itself or leads back to it recursed without end.
TEST_F(Dependents, SelfAndCyclicDependentsAreRefused) {
  // A refused assignment leaves the link as it was: v keeps dep, and dep, which had none, still
  // has none.
  v->SetDependentValue(v.get());
  EXPECT_EQ(v->DependentValue(), dep.get());
  dep->SetDependentValue(v.get());
  EXPECT_EQ(dep->DependentValue(), nullptr);
  v->BeginEdit();
  EXPECT_TRUE(v->ConfirmEdit());
}

class Clipping : public InputValues {};

TEST_F(Clipping, ToHardLimitsOfVisibleAutoClippingValues) {
  // Hard limits at 10 and 90, and a soft one at 50 that must play no part in clipping.
  limits = {{false, false, 10, 1}, {true, false, 90, 2}, {true, true, 50, 3}};
  struct Case {
    bool autoClip, visible;
    int32_t value, expected;
  };
  // 95 goes to 90 and 5 to 10, while 60 stays although it is above the soft limit. Without
  // automatic clipping, or while invisible, 95 stays too. No value, -32768, is brought up to the
  // lower limit of 10.
  const Case cases[] = {{true, true, 95, 90}, {true, true, 5, 10}, {true, true, 60, 60},
                        {true, false, 95, 95}, {false, true, 95, 95}, {true, true, -32768, 10}};
  for (const Case& c : cases) {
    v->SetAutoClip(c.autoClip);
    // Visibility is set before the value, because becoming visible clips by itself; each case thus
    // starts from its own number.
    v->SetVisible(c.visible);
    v->SetAsInteger(c.value);
    v->ClipToHardLimits();
    EXPECT_EQ(v->AsInteger(), c.expected) << c.value;
  }
}

TEST_F(Clipping, BecomingVisibleClips) {
  limits = {{true, false, 90, 2}};
  v->SetAutoClip(true);
  v->SetVisible(false);
  // Being invisible, the value may hold 95. Showing it on the next line is what brings it to 90,
  // without a call to ClipToHardLimits.
  v->SetAsInteger(95);
  v->SetVisible(true);
  EXPECT_EQ(v->AsInteger(), 90);
}

}  // namespace
}  // namespace values::test
