// Strings values, reference-strings, lookups that forward to the value they stand for, the
// index-text lookup and the configuration lookup over a value set.

#include <functional>

#include "ValueTestSupport.h"
#include "platform/core/StringList.h"
#include "values/InputValue.h"
#include "values/IntValue.h"
#include "values/LookupValue.h"
#include "values/RefSetValue.h"
#include "values/StringsValue.h"
#include "values/ValueSet.h"

namespace values::test {
namespace {

using platform::CreateUnowned;

// In SetStrings(*Lines(...)) the list dies at the end of that statement, so these tests also rely
// on SetStrings taking a copy of the lines.
std::unique_ptr<platform::TStringList> Lines(std::initializer_list<const char*> lines) {
  auto l = std::make_unique<platform::TStringList>();
  for (const char* s : lines) l->Add(s);
  return l;
}

class StringsValues : public ValueTest {};

TEST_F(StringsValues, IndexAndText) {
  auto v = CreateUnowned<TStringsValue>();
  // A fresh value has no line chosen, which reads as -1.
  EXPECT_EQ(v->GetAsInteger(), -1);
  v->SetAsInteger(0);
  EXPECT_EQ(v->GetAsInteger(), 0) << "0 on an empty list is kept";
  EXPECT_EQ(v->GetText(), "");
  v->SetStrings(*Lines({"mbar", "cmH2O"}));
  struct Case {
    int32_t set, index;
    const char* text;
  };
  // An index past the last line becomes -1, as 5 does with two lines, while a negative one is kept
  // as given. Negative indexes have no line and read as empty text, except -32768, which shows
  // dashes.
  const Case cases[] = {{0, 0, "mbar"}, {1, 1, "cmH2O"}, {5, -1, ""}, {-32768, -32768, "---"}, {-7, -7, ""}};
  for (const Case& c : cases) {
    v->SetAsInteger(c.set);
    EXPECT_EQ(v->GetAsInteger(), c.index) << c.set;
    EXPECT_EQ(v->GetText(), c.text) << c.set;
  }
  // The range follows the list, from 0 to the line count less one.
  EXPECT_EQ(v->GetIntMin(), 0);
  EXPECT_EQ(v->GetIntMax(), 1);
  EXPECT_FALSE(v->IsTransient());
}

TEST_F(StringsValues, ReplacingTheLinesDropsAnIndexPastTheEnd) {
  auto v = CreateUnowned<TStringsValue>();
  v->SetStrings(*Lines({"a", "b", "c", "d"}));
  // Index 3 is valid among four lines but not among the two that replace them.
  v->SetAsInteger(3);
  Recorder r;
  v->OnChange = r.Handler("v");
  v->SetStrings(*Lines({"x", "y"}));
  EXPECT_EQ(v->GetAsInteger(), -1);
  // The lost index and the new list arrive as one event with all three bits, not as separate
  // announcements.
  EXPECT_EQ(r.Events(), (std::vector<uint32_t>{Bits({veValue, veText, veList})}));
}

TEST_F(StringsValues, StepsByTheCountAsItIs) {
  auto v = CreateUnowned<TStringsValue>();
  v->SetStrings(*Lines({"a", "b", "c"}));
  v->SetAsInteger(0);
  v->BeginEdit();
  int32_t count = 0;
  EXPECT_TRUE(v->Step(1, count));
  // Stepping moves only the edit index. The committed text stays "a" until ConfirmEdit takes the
  // edit over.
  EXPECT_EQ(v->GetEditValue(), 1);
  EXPECT_EQ(v->GetEditText(), "b");
  EXPECT_EQ(v->GetText(), "a");
  EXPECT_TRUE(v->ConfirmEdit());
  EXPECT_EQ(v->GetText(), "b");
}

// Mended: a confirm with no open edit committed the stale edit index.
TEST_F(StringsValues, ConfirmWithoutAnEditKeepsTheIndex) {
  auto v = CreateUnowned<TStringsValue>();
  v->SetStrings(*Lines({"a", "b", "c"}));
  v->BeginEdit();
  v->SetEditValue(2);
  v->CancelEdit();
  v->SetAsInteger(0);
  // Confirming without an open edit still reports success, but the 2 left from the cancelled edit
  // must not replace the committed 0.
  EXPECT_TRUE(v->ConfirmEdit());
  EXPECT_EQ(v->GetAsInteger(), 0);
}

TEST_F(StringsValues, ReferenceStringsUseAnothersListAndForgetItWhenFreed) {
  auto owner = CreateUnowned<TStringsValue>();
  owner->SetStrings(*Lines({"L", "mL"}));
  auto ref = CreateUnowned<TRefStringsValue>();
  Recorder r;
  ref->OnChange = r.Handler("ref");
  ref->SetStringsRef(owner.get());
  // Nothing but the list is announced here, since no index has been chosen yet.
  EXPECT_EQ(r.Events(), (std::vector<uint32_t>{Bits({veList})}));
  ref->SetAsInteger(1);
  EXPECT_EQ(ref->GetText(), "mL");
  r.Clear();
  // Freeing the owner of the list makes ref drop its pointer and announce both list and text,
  // because the text it showed is gone. Later reads give an empty text instead of touching the
  // freed object.
  owner.reset();
  EXPECT_EQ(ref->StringsRef(), nullptr);
  EXPECT_EQ(r.Events(), (std::vector<uint32_t>{Bits({veList, veText})}));
  EXPECT_EQ(ref->GetText(), "");
}

// Mended: references to itself or closing a cycle recursed without end.
TEST_F(StringsValues, SelfAndCyclicReferencesAreRefused) {
  auto a = CreateUnowned<TRefStringsValue>();
  auto b = CreateUnowned<TRefStringsValue>();
  a->SetStringsRef(a.get());
  EXPECT_EQ(a->StringsRef(), nullptr);
  a->SetStringsRef(b.get());
  // a already refers to b, so this would close a loop and is refused, leaving b without a
  // reference. Reading a's strings then ends at b's empty list.
  b->SetStringsRef(a.get());
  EXPECT_EQ(b->StringsRef(), nullptr);
  EXPECT_EQ(a->GetStrings().Count(), 0);
}

class Lookups : public ValueTest {};

TEST_F(Lookups, ForwardEverythingToTheValueLookedUp) {
  auto target = CreateUnowned<TIntValue>();
  target->SetRange(0, 200);
  target->SetFormat(vfmtTriggerFlow);
  target->SetSymbolShort("Trigger");
  target->SetAsInteger(25);
  auto l = CreateUnowned<TLookupValue>();
  // Without a value looked up: the base answers.
  EXPECT_EQ(l->GetAsInteger(), 0);
  // The base range starts two above INT_MIN, not at INT_MIN itself.
  EXPECT_EQ(l->GetIntMin(), -2147483646);
  EXPECT_TRUE(l->ConfirmViaStack());
  EXPECT_FALSE(l->CancelViaStack());
  // With nothing looked up the tag is stored in the lookup itself. Once a target is set, reads and
  // writes of the tag go to the target.
  l->SetTag(4);
  EXPECT_EQ(l->Tag(), 4);
  l->SetLookupValue(target.get());
  EXPECT_EQ(l->GetAsInteger(), 25);
  // This format shows tenths, so 25 reads as 2.5.
  EXPECT_EQ(l->GetText(), "2.5");
  EXPECT_EQ(l->GetSymbolShort(), "Trigger");
  EXPECT_EQ(l->GetIntMax(), 200);
  l->SetAsInteger(30);
  EXPECT_EQ(target->AsInteger(), 30);
  l->SetTag(9);
  EXPECT_EQ(target->Tag(), 9);
  EXPECT_EQ(l->Tag(), 9) << "the tag follows the value looked up";
  // Being transient keeps a lookup out of a set's recall slots, where its number would only repeat
  // that of its target.
  EXPECT_TRUE(l->IsTransient());
}

// Every forwarded reading, with a value looked up (mid-edit, so edit and committed numbers
// differ) and without one.
TEST_F(Lookups, ForwardingTableWithAndWithoutTheValueLookedUp) {
  auto unit = CreateUnowned<TStringsValue>();
  unit->SetStrings(*Lines({"L/min"}));
  unit->SetAsInteger(0);
  auto hi = CreateUnowned<TIntValue>();
  auto lo = CreateUnowned<TIntValue>();
  auto target = CreateUnowned<TInputValue>();
  target->SetRange(3, 200);
  target->SetFormat(vfmtTriggerFlow);
  target->SetSymbolShort("Trig");
  target->SetSymbolLong("Trigger flow");
  target->SetUnitRef(unit.get());
  target->SetLimitHi(hi.get());
  target->SetLimitLo(lo.get());
  target->SetIntDefault(7);
  target->SetAsInteger(25);
  target->BeginEdit();
  target->SetEditValue(30);

  // One reading and its expected result as text, so that numbers, texts and limit pointers fit the
  // same table. Each row is run on both lookups.
  struct Row {
    const char* what;
    std::function<std::string(TValue&)> read;
    std::string with, without;
  };
  auto num = [](int64_t v) { return std::to_string(v); };
  // Names the limit object instead of printing an address; a question mark would mean a limit that
  // is neither of the two set above.
  auto ptr = [&](const TValue* v) {
    return std::string(v == hi.get() ? "hi" : v == lo.get() ? "lo" : v ? "?" : "none");
  };
  // The range 3 to 200 gives 198 strings, one for each number. FormatValue formats the number
  // passed in, so 150 gives 15.0 whatever the target holds.
  const std::vector<Row> rows = {
      {"GetAsInteger", [&](TValue& v) { return num(v.GetAsInteger()); }, "25", "0"},
      {"GetEditValue", [&](TValue& v) { return num(v.GetEditValue()); }, "30", "0"},
      {"GetIntDefault", [&](TValue& v) { return num(v.GetIntDefault()); }, "7", "0"},
      {"GetText", [](TValue& v) { return v.GetText(); }, "2.5", ""},
      {"GetEditText", [](TValue& v) { return v.GetEditText(); }, "3.0", ""},
      {"GetSymbolShort", [](TValue& v) { return v.GetSymbolShort(); }, "Trig", ""},
      {"GetSymbolLong", [](TValue& v) { return v.GetSymbolLong(); }, "Trigger flow", ""},
      {"GetUnitText", [](TValue& v) { return v.GetUnitText(); }, "L/min", ""},
      {"FormatValue",
       [](TValue& v) {
         // Filled beforehand so that the row without a target proves the output is emptied and not
         // merely left alone.
         std::string t = "x";
         v.FormatValue(150, t);
         return t;
       },
       "15.0", ""},
      {"GetIntMin", [&](TValue& v) { return num(v.GetIntMin()); }, "3", "-2147483646"},
      {"GetIntMax", [&](TValue& v) { return num(v.GetIntMax()); }, "200", "2147483647"},
      {"GetLimit(1)", [&](TValue& v) { return ptr(v.GetLimit(1)); }, "hi", "none"},
      {"GetLimit(0)", [&](TValue& v) { return ptr(v.GetLimit(0)); }, "lo", "none"},
      {"GetStrings", [&](TValue& v) { return num(v.GetStrings().Count()); }, "198", "0"},
      {"IsEditing", [&](TValue& v) { return num(v.IsEditing()); }, "1", "0"},
  };
  auto with = CreateUnowned<TLookupValue>();
  with->SetLookupValue(target.get());
  auto without = CreateUnowned<TLookupValue>();
  for (const Row& row : rows) {
    EXPECT_EQ(row.read(*with), row.with) << row.what << " with a value looked up";
    EXPECT_EQ(row.read(*without), row.without) << row.what << " without one";
  }

  // Writes: forwarded, or nothing without a value looked up.
  with->SetEditValue(40);
  EXPECT_EQ(target->GetEditValue(), 40);
  without->SetAsInteger(9);
  without->SetEditValue(9);
  without->EditAt(1);
  EXPECT_EQ(without->GetAsInteger(), 0);
  // Starting an edit through a lookup without a target puts nothing on the stack, not even the
  // lookup itself.
  EXPECT_EQ(ValueStack().GetTop(), nullptr);
  target->CancelEdit();
}

TEST_F(Lookups, RePointingAnnouncesAndFollowsTheNewValueAfterItsOwnObservers) {
  auto a = CreateUnowned<TIntValue>();
  auto b = CreateUnowned<TIntValue>();
  // a stays enabled, so the flag read through l after re-pointing can only come from b.
  b->SetEnabled(false);
  auto l = CreateUnowned<TLookupValue>();
  l->SetLookupValue(a.get());
  Recorder r;
  b->OnChange = r.Handler("b.OnChange");
  // This link joins b before l is pointed at b. That matters below, where b's own handler and this
  // link must both hear a change before l passes it on.
  TValueLink bLink(r.Handler("b.link"));
  bLink.SetValue(b.get());
  l->OnChange = r.Handler("l.OnChange");
  TValueLink lLink(r.Handler("l.link"));
  lLink.SetValue(l.get());
  // Drops whatever was heard while the observers were being attached, so that only the re-pointing
  // is left to compare.
  r.Clear();
  l->SetLookupValue(b.get());
  // l is the sender although b has not changed: everything read through l may differ now, so l
  // announces for itself, first to its handler and then to its link.
  EXPECT_EQ(r.heard, (std::vector<Heard>{{"l.OnChange", l.get(), 0x37DF1}, {"l.link", l.get(), 0x37DF1}}));
  EXPECT_FALSE(l->GetEnabled()) << "flags follow the value looked up";
  r.Clear();
  b->SetAsInteger(5);
  const uint32_t e = Bits({veValue, veText});
  // One change of b is heard four times. b tells its handler and link first, then l repeats the
  // same bits to its own observers with itself as the sender.
  EXPECT_EQ(r.heard, (std::vector<Heard>{{"b.OnChange", b.get(), e},
                                         {"b.link", b.get(), e},
                                         {"l.OnChange", l.get(), e},
                                         {"l.link", l.get(), e}}));
  r.Clear();
  // l has let go of a, so a change there must no longer come through.
  a->SetAsInteger(5);
  EXPECT_TRUE(r.heard.empty());
  l->SetLookupValue(nullptr);
  EXPECT_TRUE(r.heard.empty()) << "re-pointing to none announces nothing";
}

TEST_F(Lookups, EditingPutsTheValueLookedUpOnTheStack) {
  auto target = CreateUnowned<TIntValue>();
  target->SetRange(0, 10);
  auto l = CreateUnowned<TLookupValue>();
  l->SetLookupValue(target.get());
  // The target goes on the stack, not the lookup. Edits made through l therefore land in the
  // target's edit value, and ConfirmViaStack commits the 4 there and closes the edit.
  l->EditAt(2);
  EXPECT_EQ(ValueStack().GetTop(), target.get());
  EXPECT_TRUE(l->IsEditing());
  l->SetEditValue(4);
  EXPECT_EQ(target->GetEditValue(), 4);
  EXPECT_TRUE(l->ConfirmViaStack());
  EXPECT_EQ(target->AsInteger(), 4);
  EXPECT_FALSE(l->IsEditing());
}

TEST_F(Lookups, LoadAnnouncementComesFromTheValueLookedUp) {
  auto target = CreateUnowned<TIntValue>();
  auto l = CreateUnowned<TLookupValue>();
  Recorder r;
  l->OnChange = r.Handler("l");
  l->ValuesLoaded();
  EXPECT_EQ(r.Events(), (std::vector<uint32_t>{0x37FF1})) << "alone it announces itself";
  l->SetLookupValue(target.get());
  // Pointing l at the target has announced already, and that must not be taken for a load event.
  r.Clear();
  // With a target, l leaves the announcement to it. If both announced, observers of l would hear
  // one load twice.
  l->ValuesLoaded();
  EXPECT_TRUE(r.heard.empty());
  target->ValuesLoaded();
  EXPECT_EQ(r.Events(), (std::vector<uint32_t>{0x37FF1}));
}

// Mended: a lookup that stood for itself, or a chain of lookups back to it, recursed without end.
TEST_F(Lookups, SelfAndCyclicLookupsAreRefused) {
  auto a = CreateUnowned<TLookupValue>();
  auto b = CreateUnowned<TLookupValue>();
  a->SetLookupValue(a.get());
  EXPECT_EQ(a->LookupValue(), nullptr);
  a->SetLookupValue(b.get());
  // a already stands for b, so accepting this would make every forwarded read run in a circle. The
  // refusal leaves b without a target, and a reads as empty through it.
  b->SetLookupValue(a.get());
  EXPECT_EQ(b->LookupValue(), nullptr);
  EXPECT_EQ(a->GetText(), "");
}

TEST_F(Lookups, IndexTextsFollowTheValueLookedUp) {
  auto target = CreateUnowned<TIntValue>();
  target->SetRange(0, 5);
  target->SetAsInteger(2);
  auto l = CreateUnowned<TStringsIndexRefValue>();
  l->SetLookupValue(target.get());
  l->SetStrings(*Lines({"off", "on", "auto"}));
  EXPECT_EQ(l->GetText(), "auto");
  // 4 lies within the target's range but past the three texts, so the text is empty rather than
  // the number.
  target->SetAsInteger(4);
  EXPECT_EQ(l->GetText(), "");
  target->BeginEdit();
  // The edit text is looked up with the target's edit value, so it reads "on" while the committed
  // 4 still has no text.
  target->SetEditValue(1);
  EXPECT_EQ(l->GetEditText(), "on");
}

TEST_F(Lookups, AssignCopiesTheReferencesOfEachKind) {
  auto target = CreateUnowned<TIntValue>();
  auto src = CreateUnowned<TStringsIndexRefValue>();
  src->SetLookupValue(target.get());
  src->SetStrings(*Lines({"off", "on"}));
  auto dst = CreateUnowned<TStringsIndexRefValue>();
  // This kind takes over both the pointer to the target and the list of texts, unlike the plain
  // strings value below.
  dst->Assign(*src);
  EXPECT_EQ(dst->LookupValue(), target.get());
  EXPECT_EQ(dst->GetStrings().Count(), 2);
  // A strings value copies the base part only, not its list.
  auto s1 = CreateUnowned<TStringsValue>();
  s1->SetStrings(*Lines({"a"}));
  s1->SetSymbolShort("sym");
  auto s2 = CreateUnowned<TStringsValue>();
  s2->Assign(*s1);
  EXPECT_EQ(s2->GetSymbolShort(), "sym");
  EXPECT_EQ(s2->GetStrings().Count(), 0);
}

// Builds a set of six members, v0 to v5, with the last two hidden, and a config value that chooses
// which member the lookup in target stands for.
class ConfigLookups : public ValueTest {
 protected:
  void SetUp() override {
    ValueTest::SetUp();
    for (int i = 0; i < 6; ++i) {
      auto* v = platform::Create<TIntValue>(root.get());
      v->SetSymbolShort(std::string(1, 'v').append(std::to_string(i)));
      v->SetValueSet(set.get());
      members.push_back(v);
    }
    config->SetNumHiddenItems(2);
    config->SetSourceValueset(set.get());
    config->SetTargetValue(target.get());
  }
  // Members are destroyed in reverse order: config and target go first, then the set, which frees
  // its values, and last the root that owned them.
  platform::TOwned<platform::TComponent> root = CreateUnowned<platform::TComponent>();
  platform::TOwned<TValueSet> set = CreateUnowned<TValueSet>();
  platform::TOwned<TLookupValue> target = CreateUnowned<TLookupValue>();
  platform::TOwned<TConfigLookupValue> config = CreateUnowned<TConfigLookupValue>();
  // Plain pointers for the tests to compare with; the values belong to root and are freed with the
  // set.
  std::vector<TIntValue*> members;
};

TEST_F(ConfigLookups, OfferTheVisibleMembersButAcceptAnyIndex) {
  const platform::TStrings& lines = config->GetStrings();
  // Six members less two hidden leave v0 to v3 on offer.
  ASSERT_EQ(lines.Count(), 4);
  EXPECT_EQ(lines.Get(3), "v3");
  EXPECT_EQ(config->GetAsInteger(), -1);
  Recorder r;
  config->OnChange = r.Handler("config");
  // Index 4 is hidden from the list but still accepted. Choosing it points target at that member,
  // and the index read back is that member's place in the set.
  config->SetAsInteger(4);
  EXPECT_EQ(target->LookupValue(), members[4]);
  EXPECT_EQ(config->GetAsInteger(), 4);
  EXPECT_EQ(config->GetText(), "v4");
  EXPECT_EQ(r.Events(), (std::vector<uint32_t>{Bits({veValue, veText})}));
  struct Case {
    int32_t set, index;
  };
  // Unlike a strings value, which keeps -3 as given, this one turns a negative index into -1, and
  // likewise 6, one past the last member.
  for (const Case& c : {Case{6, -1}, Case{-3, -1}, Case{0, 0}}) {
    config->SetAsInteger(c.set);
    EXPECT_EQ(config->GetAsInteger(), c.index) << c.set;
  }
}

TEST_F(ConfigLookups, SymbolChangesOfTheChosenMemberAnnounceTextToo) {
  config->SetAsInteger(1);
  Recorder r;
  config->OnChange = r.Handler("config");
  // The chosen member's symbol is both the shown text and a line of the list, so both bits are
  // sent. Another member's symbol touches the list alone, and a member's number touches neither.
  members[1]->SetSymbolShort("chosen");
  EXPECT_EQ(r.Events(), (std::vector<uint32_t>{Bits({veText, veList})}));
  EXPECT_EQ(config->GetText(), "chosen");
  r.Clear();
  members[2]->SetSymbolShort("other");
  EXPECT_EQ(r.Events(), (std::vector<uint32_t>{Bits({veList})}));
  r.Clear();
  members[2]->SetAsInteger(7);
  EXPECT_TRUE(r.heard.empty());
}

TEST_F(ConfigLookups, WithoutSourceOrTargetEveryIndexIsNone) {
  config->SetSourceValueset(nullptr);
  // Without a source there is no member to point at, so the index stays -1 and the target stays
  // empty.
  config->SetAsInteger(2);
  EXPECT_EQ(config->GetAsInteger(), -1);
  EXPECT_EQ(target->LookupValue(), nullptr);
  EXPECT_EQ(config->GetStrings().Count(), 0);
}

TEST_F(ConfigLookups, AReferenceSetValueFollowsItsSet) {
  auto refSet = CreateUnowned<TConfigLookupValue>();
  Recorder r;
  refSet->OnChange = r.Handler("config");
  refSet->SetSourceValueset(set.get());
  EXPECT_TRUE(r.heard.empty()) << "the attach announces [veList] only, which it ignores";
  // No hidden count was set on this one, so all six members are offered.
  EXPECT_EQ(refSet->GetStrings().Count(), 6);
}

// A value whose texts come from another value of the same owner still reads (as empty) when
// something formats it on its way out, after its source went first (the logbook does).
TEST_F(StringsValues, AReferenceFreedFirstWithTheOwnerLeavesNoDanglingTexts) {
  // Reads the text of the value from inside its removal notice, while that value is being
  // destroyed. The cast holds because the watcher registers with nothing but ref.
  struct Watcher : platform::TComponent {
    using platform::TComponent::TComponent;
    // Differs from the expected empty text, so a notice that never came cannot pass for an empty
    // reading.
    std::string lastText = "unread";
    void Notification(platform::TComponent* c, platform::TOperation op) override {
      platform::TComponent::Notification(c, op);
      if (op == platform::TOperation::opRemove) lastText = static_cast<TValue*>(c)->GetText();
    }
  };
  auto watcher = CreateUnowned<Watcher>();
  auto owner = CreateUnowned<platform::TComponent>();
  auto& ref = platform::Create<TRefStringsValue>(*owner);  // freed last
  auto& source = platform::Create<TStringsValue>(*owner);
  platform::TStringList texts;
  texts.Add("On");
  source.SetStrings(texts);
  ref.SetStringsRef(&source);
  ref.SetAsInteger(0);
  ASSERT_EQ(ref.GetText(), "On");
  watcher->FreeNotification(ref);
  // The source goes first and ref must drop its pointer then, because the watcher formats ref a
  // moment later.
  owner.reset();
  EXPECT_EQ(watcher->lastText, "");
}

}  // namespace
}  // namespace values::test
