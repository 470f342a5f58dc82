// The edit stack: opening, cancelling and confirming by level, the top value and the knob,
// the change callback, and the mended invariants (each value at most once, only while
// editing, never after it is freed).

#include "ValueTestSupport.h"
#include "values/InputValue.h"
#include "values/IntValue.h"

namespace values::test {
namespace {

using platform::CreateUnowned;

class EditStack : public ValueTest {
 protected:
  void SetUp() override {
    ValueTest::SetUp();
    ValueStack().OnChange = [this](TValueStack&) { ++changes; };
    for (auto* v : {a.get(), b.get(), c.get(), w.get()}) {
      v->SetRange(0, 100);
      v->SetAsInteger(50);
      v->SetStyles({vsIncrement});
    }
  }
  TValueStack& S() { return ValueStack(); }
  int changes = 0;
  platform::TOwned<TIntValue> a = CreateUnowned<TIntValue>();
  platform::TOwned<TIntValue> b = CreateUnowned<TIntValue>();
  platform::TOwned<TIntValue> c = CreateUnowned<TIntValue>();
  platform::TOwned<TIntValue> w = CreateUnowned<TIntValue>();
};

TEST_F(EditStack, OpeningBelowCancelsAboveWithOneChangePerCall) {
  S().EditAt(2, a.get());
  EXPECT_EQ(changes, 1);
  S().EditAt(1, b.get());
  EXPECT_EQ(changes, 2);
  EXPECT_FALSE(a->IsEditing());
  EXPECT_TRUE(b->IsEditing());
  int level;
  EXPECT_EQ(S().GetTop(level), b.get());
  EXPECT_EQ(level, 1);
}

TEST_F(EditStack, OpeningTheTopAgainDoesNothing) {
  S().EditAt(1, b.get());
  Recorder r;
  b->OnChange = r.Handler("b");
  S().EditAt(1, b.get());
  EXPECT_EQ(changes, 1);
  EXPECT_TRUE(r.heard.empty());
}

TEST_F(EditStack, OpeningAtAnotherLevelReopens) {
  S().EditAt(1, b.get());
  Recorder r;
  b->OnChange = r.Handler("b");
  S().EditAt(3, b.get());
  EXPECT_EQ(S().At(1), nullptr);
  EXPECT_EQ(S().At(3), b.get());
  EXPECT_EQ(r.Events(), (std::vector<uint32_t>{Bits({veEditState}), Bits({veEditState})}));
  EXPECT_EQ(changes, 2);
}

TEST_F(EditStack, CancelFromStopsAtNoTimeoutUnlessForced) {
  b->SetStyles({vsNoTimeout});
  S().EditAt(1, a.get());
  S().EditAt(2, b.get());
  S().EditAt(3, c.get());
  EXPECT_TRUE(S().CancelFrom(0, false));
  EXPECT_FALSE(c->IsEditing());
  EXPECT_TRUE(b->IsEditing());
  EXPECT_TRUE(a->IsEditing());
  std::vector<TValue*> order;
  for (TIntValue* v : {a.get(), b.get()})
    v->OnChange = [&order](TValue* s, TValueEvents e) {
      if (e.Has(veEditState)) order.push_back(s);
    };
  EXPECT_TRUE(S().CancelFrom(0, true));
  EXPECT_EQ(order, (std::vector<TValue*>{b.get(), a.get()})) << "highest first";
  EXPECT_EQ(S().GetTop(), nullptr);
  EXPECT_FALSE(S().CancelFrom(0, true));
  EXPECT_FALSE(S().CancelFrom(-1, true));
}

TEST_F(EditStack, CancelValueCancelsItAndWhatIsAbove) {
  b->SetStyles({vsNoTimeout});
  S().EditAt(1, a.get());
  S().EditAt(2, b.get());
  S().EditAt(3, c.get());
  EXPECT_TRUE(b->CancelViaStack());
  EXPECT_TRUE(a->IsEditing());
  EXPECT_FALSE(b->IsEditing());
  EXPECT_FALSE(c->IsEditing());
  // A value editing off the stack is cancelled directly.
  w->BeginEdit();
  EXPECT_TRUE(S().CancelValue(*w));
  EXPECT_FALSE(w->IsEditing());
  EXPECT_FALSE(S().CancelValue(*w));
}

TEST_F(EditStack, ConfirmRules) {
  EXPECT_FALSE(S().Confirm(nullptr));
  EXPECT_EQ(changes, 0);
  S().EditAt(1, a.get());
  S().EditAt(2, b.get());
  EXPECT_FALSE(a->ConfirmViaStack()) << "not the top";
  EXPECT_TRUE(a->IsEditing());
  b->SetEditValue(60);
  // The stack's change comes after the value's announcements, with the entry already empty.
  std::vector<std::string> log;
  b->OnChange = [&](TValue*, TValueEvents e) {
    log.push_back("b " + std::to_string(e.Bits()) + (S().At(2) ? " on stack" : " off stack"));
  };
  S().OnChange = [&](TValueStack&) { log.push_back("stack"); };
  EXPECT_TRUE(S().Confirm(nullptr));
  EXPECT_EQ(log, (std::vector<std::string>{"b " + std::to_string(Bits({veEditState, veConfirmed, veValue, veText})) +
                                               " off stack",
                                           "stack"}));
  EXPECT_EQ(b->AsInteger(), 60);
  EXPECT_EQ(S().GetTop(), a.get());
}

TEST_F(EditStack, SoftLimitConfirmKeepsTheValueWithoutChange) {
  auto in = CreateUnowned<TInputValue>();
  in->SetRange(0, 100);
  in->SetStyles({vsIncrement});
  in->SetAsInteger(80);
  in->OnGetLimits = [](TValue*&, const TGetIntLimitsProc& add) { add(true, true, 80, 1); };
  S().EditAt(1, in.get());
  S().StepTop(-1);  // stopped at the soft limit
  changes = 0;
  EXPECT_FALSE(S().Confirm(nullptr));
  EXPECT_EQ(changes, 0);
  EXPECT_EQ(S().GetTop(), in.get());
  S().StepTop(-1);
  EXPECT_EQ(in->GetEditValue(), 81);
  EXPECT_TRUE(S().Confirm(nullptr));
  EXPECT_EQ(in->AsInteger(), 81);
}

TEST_F(EditStack, StepTopNeedsIncrementAndNegatesTheCount) {
  S().EditAt(1, a.get());
  S().StepTop(-2);
  EXPECT_EQ(a->GetEditValue(), 52);
  a->SetStyles({});
  S().StepTop(-2);
  EXPECT_EQ(a->GetEditValue(), 52);
}

TEST_F(EditStack, LevelsOutsideTheRangeAreIgnored) {
  S().EditAt(21, a.get());
  S().EditAt(-1, a.get());
  S().EditAt(3, nullptr);
  EXPECT_EQ(S().GetTop(), nullptr);
  EXPECT_EQ(changes, 0);
  S().EditAt(20, a.get());
  EXPECT_EQ(S().LevelCount(), 21);
}

TEST_F(EditStack, ANoTimeoutValueAtTheLevelIsReplacedButKeepsEditing) {
  b->SetStyles({vsNoTimeout});
  S().EditAt(2, b.get());
  S().EditAt(2, w.get());
  EXPECT_EQ(S().At(2), w.get());
  EXPECT_TRUE(b->IsEditing());
}

TEST_F(EditStack, EditAtWithOpensShowingTheValue) {
  Recorder r;
  a->OnChange = r.Handler("a");
  std::vector<std::string> log;
  S().OnChange = [&](TValueStack&) { log.push_back("stack"); };
  a->OnChange = [&](TValue*, TValueEvents e) { log.push_back("a " + std::to_string(e.Bits())); };
  a->EditAtWith(1, 70);
  EXPECT_EQ(log, (std::vector<std::string>{"stack", "a " + std::to_string(Bits({veEditState, veText}))}));
  EXPECT_EQ(a->GetEditValue(), 70);
  EXPECT_EQ(a->AsInteger(), 50);
}

// Mended: with the edit refused, the value used to be written directly.
TEST_F(EditStack, EditAtWithARefusedLevelWritesNothing) {
  a->EditAtWith(21, 70);
  EXPECT_FALSE(a->IsEditing());
  EXPECT_EQ(a->AsInteger(), 50);
}

// Mended: a value opened above a no-time-out value while it stood lower stood twice; after
// its confirm the lower entry was a value no longer editing, which the knob then wrote.
TEST_F(EditStack, AValueStandsAtMostOnceAndOnlyWhileEditing) {
  b->SetStyles({vsIncrement, vsNoTimeout});
  S().EditAt(1, a.get());
  S().EditAt(2, b.get());
  S().EditAt(3, a.get());
  EXPECT_EQ(S().At(1), nullptr);
  EXPECT_EQ(S().At(3), a.get());
  EXPECT_TRUE(S().Confirm(nullptr));
  EXPECT_EQ(S().GetTop(), b.get());
  // A top that stopped editing by itself is not stepped.
  b->CancelEdit();
  S().StepTop(-5);
  EXPECT_EQ(b->AsInteger(), 50);
}

// Mended: a value freed while on the stack left a dangling entry for the knob.
TEST_F(EditStack, AFreedValueLeavesTheStack) {
  {
    auto temp = CreateUnowned<TIntValue>();
    temp->SetRange(0, 10);
    temp->SetStyles({vsIncrement});
    S().EditAt(1, a.get());
    S().EditAt(4, temp.get());
    changes = 0;
  }
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(S().GetTop(), a.get());
  S().StepTop(-1);
  EXPECT_EQ(a->GetEditValue(), 51);
}

TEST_F(EditStack, CallsFromCallbacksFoldIntoOneChange) {
  S().EditAt(1, a.get());
  changes = 0;
  bool once = true;
  b->OnChange = [&](TValue*, TValueEvents e) {
    if (once && e.Has(veEditState)) {
      once = false;
      S().EditAt(3, c.get());
    }
  };
  S().EditAt(2, b.get());
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(S().GetTop(), c.get());
}

TEST_F(EditStack, AFailingValueStillUnlocksTheStack) {
  a->OnChange = [](TValue*, TValueEvents e) {
    if (e.Has(veEditState)) throw std::runtime_error("rule failed");
  };
  EXPECT_THROW(S().EditAt(1, a.get()), std::runtime_error);
  a->OnChange = nullptr;
  changes = 0;
  S().EditAt(2, b.get());
  EXPECT_GE(changes, 1) << "the stack is not left locked";
}

// The unlock that runs when a value's operation fails still reports the entries it changed,
// so the frame's time-out follows a value that did reach the stack.
TEST_F(EditStack, AFailingValueStillReportsTheChangeAtOnce) {
  a->OnChange = [](TValue*, TValueEvents e) {
    if (e.Has(veEditState)) throw std::runtime_error("rule failed");
  };
  EXPECT_THROW(S().EditAt(1, a.get()), std::runtime_error);
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(S().At(1), a.get());
  a->OnChange = nullptr;
}

// A change callback that fails while a value's failure unwinds is dropped; the first
// failure is the one reported.
TEST_F(EditStack, AFailingChangeCallbackDuringAFailureKeepsTheFirstError) {
  a->OnChange = [](TValue*, TValueEvents e) {
    if (e.Has(veEditState)) throw std::runtime_error("rule failed");
  };
  S().OnChange = [](TValueStack&) { throw std::logic_error("frame failed"); };
  EXPECT_THROW(S().EditAt(1, a.get()), std::runtime_error);
  a->OnChange = nullptr;
  S().OnChange = [this](TValueStack&) { ++changes; };
  S().EditAt(2, b.get());
  EXPECT_EQ(changes, 1) << "the stack is not left locked";
}

}  // namespace
}  // namespace values::test
