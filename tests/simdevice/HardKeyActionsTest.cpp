// The hard key's five actions with and without a bound value, the delayed standby key (held
// long enough it switches, released early nothing happens), the LED following the value, and
// the press cancelling open edits.

#include "simdevice/HardKeyActions.h"

#include <gtest/gtest.h>

#include "platform/core/Component.h"
#include "simdevice/LedBlink.h"
#include "values/InputValue.h"
#include "values/IntValue.h"
#include "values/ValueStack.h"

namespace simdevice {
namespace {

using platform::Create;
using platform::TComponent;

struct Key : ::testing::Test {
  void SetUp() override {
    led = 0;
    fired = released = 0;
    values::CreateValueStack();
    owner = platform::CreateUnowned<TComponent>();
    value = &Create<values::TIntValue>(*owner);
    key = std::make_unique<THardKeyActions>(
        THardKeyActions::TLed{[this] { return led; }, [this](uint8_t s) { led = s; }}, [this] { ++fired; });
  }
  void TearDown() override {
    key.reset();
    owner.reset();
    values::FreeValueStack();
  }
  void Make(THardKeyAction action, int32_t controlValue, bool bound) {
    key->SetAction(action);
    key->SetControlValue(controlValue);
    if (bound) key->SetValue(value);
  }
  // A fresh key, value and edit stack for the next case of a table.
  void Restart() {
    TearDown();
    SetUp();
  }
  void Ticks(int n) {
    for (int i = 0; i < n; ++i) key->Tick();
  }
  void Release() { key->Released([this] { ++released; }); }

  platform::TOwned<TComponent> owner;
  values::TIntValue* value = nullptr;
  std::unique_ptr<THardKeyActions> key;
  uint8_t led = 0;
  int fired = 0;
  int released = 0;
};

constexpr uint8_t On = kLedOn, Blink = kLedBlink, LampTest = kLedTest;

struct ActionCase {
  const char* name;
  THardKeyAction action;
  bool bound;
  // After the first press and its release, then after a second press and release.
  int32_t value1;
  uint8_t led1;
  int fired1;
  int32_t value2;
  uint8_t led2;
  int fired2;
};

TEST_F(Key, EachActionWithAndWithoutABoundValue) {
  using A = THardKeyAction;
  const ActionCase cases[] = {
      {"click bound", A::hkaClick, true, 5, On, 1, 5, On, 2},
      {"click", A::hkaClick, false, 0, 0, 1, 0, 0, 2},
      {"on/off bound", A::hkaOnOff, true, 5, On, 1, 0, 0, 2},
      {"on/off", A::hkaOnOff, false, 0, On, 1, 0, 0, 2},
      {"on/off blinking bound", A::hkaOnOffBlink, true, 5, Blink, 1, 0, 0, 2},
      {"on/off blinking", A::hkaOnOffBlink, false, 0, Blink, 1, 0, 0, 2},
      {"press and hold bound", A::hkaPressAndHold, true, 0, 0, 0, 0, 0, 0},  // on while held only
      {"press and hold", A::hkaPressAndHold, false, 0, 0, 0, 0, 0, 0},
  };
  for (const ActionCase& c : cases) {
    SCOPED_TRACE(c.name);
    Restart();
    Make(c.action, 5, c.bound);
    key->Click();
    Release();
    EXPECT_EQ(value->AsInteger(), c.value1);
    EXPECT_EQ(led, c.led1);
    EXPECT_EQ(fired, c.fired1);
    key->Click();
    Release();
    EXPECT_EQ(value->AsInteger(), c.value2);
    EXPECT_EQ(led, c.led2);
    EXPECT_EQ(fired, c.fired2);
    EXPECT_EQ(released, 2);
  }
}

TEST_F(Key, PressAndHoldSetsTheValueOnPressAndClearsItOnReleaseWithoutFiring) {
  Make(THardKeyAction::hkaPressAndHold, 7, true);
  key->Click();
  EXPECT_EQ(value->AsInteger(), 7);
  EXPECT_EQ(led, On);
  Release();
  EXPECT_EQ(value->AsInteger(), 0);
  EXPECT_EQ(led, 0);
  EXPECT_EQ(fired, 0);
}

TEST_F(Key, TheDelayedKeySwitchesOnOnlyWhenHeldFor50TicksAndFiresFromTheTick) {
  Make(THardKeyAction::hkaOnOffDelayed, 1, true);
  key->Click();
  EXPECT_EQ(led, Blink);  // blinks while held
  EXPECT_EQ(key->DelayCount(), 50);
  EXPECT_EQ(fired, 0);  // never from the press
  Ticks(49);
  EXPECT_EQ(value->AsInteger(), 0);
  Ticks(1);
  EXPECT_EQ(value->AsInteger(), 1);
  EXPECT_EQ(led, On);
  EXPECT_EQ(fired, 1);
  Release();  // after the switch-on the release changes nothing
  EXPECT_EQ(led, On);
  EXPECT_EQ(value->AsInteger(), 1);
  key->Click();  // switching off is immediate
  EXPECT_EQ(value->AsInteger(), 0);
  EXPECT_EQ(led, 0);
  EXPECT_EQ(fired, 2);
  Release();
}

TEST_F(Key, TheDelayedKeyReleasedEarlyDoesNothing) {
  Make(THardKeyAction::hkaOnOffDelayed, 1, true);
  key->Click();
  Ticks(30);
  Release();
  EXPECT_EQ(led, 0);
  EXPECT_EQ(key->DelayCount(), 0);
  Ticks(30);
  EXPECT_EQ(value->AsInteger(), 0);
  EXPECT_EQ(fired, 0);
  EXPECT_EQ(released, 1);
}

TEST_F(Key, TheDelayedKeyWithoutAValueWorksOnItsLed) {
  Make(THardKeyAction::hkaOnOffDelayed, 1, false);
  key->Click();
  Ticks(50);
  EXPECT_EQ(led, On);
  EXPECT_EQ(fired, 1);
  Release();
  key->Click();
  EXPECT_EQ(led, 0);
  EXPECT_EQ(fired, 2);
}

TEST_F(Key, AValueReachingTheKeysNumberDuringTheDelayEndsIt) {
  Make(THardKeyAction::hkaOnOffDelayed, 1, true);
  key->Click();
  Ticks(10);
  value->SetAsInteger(1);  // switched on from elsewhere while the key is held
  EXPECT_EQ(led, On);
  EXPECT_EQ(key->DelayCount(), 0);
  Release();  // must not put the LED out while the value is on
  EXPECT_EQ(led, On);
  Ticks(50);
  EXPECT_EQ(fired, 0);
}

TEST_F(Key, TheLedFollowsTheValueChangedElsewhere) {
  struct Case {
    THardKeyAction action;
    uint8_t matching;
  };
  for (const Case& c : {Case{THardKeyAction::hkaClick, On}, Case{THardKeyAction::hkaOnOff, On},
                        Case{THardKeyAction::hkaPressAndHold, On}, Case{THardKeyAction::hkaOnOffBlink, Blink},
                        Case{THardKeyAction::hkaOnOffDelayed, On}}) {
    Restart();
    value->SetAsInteger(3);
    Make(c.action, 3, true);  // binding shows the value at once
    EXPECT_EQ(led, c.matching);
    value->SetAsInteger(4);
    EXPECT_EQ(led, 0);
    key->SetControlValue(4);  // a new number is compared at once
    EXPECT_EQ(led, c.matching);
  }
}

TEST_F(Key, TheLampTestBitSurvivesTheActions) {
  led = LampTest;
  Make(THardKeyAction::hkaOnOff, 2, true);
  key->Click();
  EXPECT_EQ(led, LampTest | On);
  key->Click();
  EXPECT_EQ(led, LampTest);
}

TEST_F(Key, APressCancelsTheOpenEdits) {
  auto& setting = Create<values::TInputValue>(*owner);
  values::ValueStack().EditAt(3, &setting);
  ASSERT_EQ(values::ValueStack().GetTop(), &setting);
  Make(THardKeyAction::hkaClick, 1, false);
  key->Click();
  EXPECT_EQ(values::ValueStack().GetTop(), nullptr);
}

}  // namespace
}  // namespace simdevice
