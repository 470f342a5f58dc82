// Integer values: texts, the knob direction, ranges, limit and unit references, the list of
// texts and the edit cycle.

#include <climits>

#include "ValueTestSupport.h"
#include "values/IntValue.h"
#include "values/StringsValue.h"

namespace values::test {
namespace {

using platform::CreateUnowned;

class IntValues : public ValueTest {};

TEST_F(IntValues, NoValueShowsDashesAndOnFormatMayReplaceThem) {
  auto v = CreateUnowned<TIntValue>();
  v->SetFormat(vfmtVolume);
  // -32768 stands for "no value". It is caught ahead of the format: the volume rule itself would
  // show a negative number such as -5 as "0", not as dashes.
  v->SetAsInteger(-32768);
  EXPECT_EQ(v->GetText(), "---");
  // Assigning the field directly leaves the format alone, so the handler is asked only about the
  // missing value and 1245 still goes through the volume rule.
  v->OnFormat = [](int32_t, std::string& s) { s = "--"; };
  EXPECT_EQ(v->GetText(), "--") << "whatever the format";
  v->SetAsInteger(1245);
  EXPECT_EQ(v->GetText(), "1.24") << "other numbers follow the format";
  // The setter also switches the format to vfmtCustom, which makes the handler responsible for
  // ordinary numbers too.
  v->SetOnFormat([](int32_t x, std::string& s) { s = std::to_string(x).insert(0, 1, '#'); });
  EXPECT_EQ(v->Format(), vfmtCustom);
  EXPECT_EQ(v->GetText(), "#1245");
  v->SetEnabled(false);
  EXPECT_EQ(v->GetText(), "");
}

TEST_F(IntValues, StepNegatesTheKnobCountAndReverseIncTurnsItBack) {
  auto v = CreateUnowned<TIntValue>();
  v->SetRange(0, 10);
  v->SetAsInteger(5);
  struct Case {
    bool reverse;
    int32_t delta, expected, count;
  };
  // The rows build on each other: the value goes 5, 4, 7, 8, 0. The count that comes back is the
  // move really made, after clamping: a delta of -20 from 8 stops at 0 and reports -8, not -20.
  const Case cases[] = {{false, 1, 4, -1}, {false, -3, 7, 3}, {true, 1, 8, 1}, {true, -20, 0, -8}};
  for (const Case& c : cases) {
    v->SetStyles(c.reverse ? TValueStyles{vsReverseInc} : TValueStyles{});
    int32_t count = 0;
    EXPECT_TRUE(v->Step(c.delta, count));
    EXPECT_EQ(v->AsInteger(), c.expected) << c.delta;
    EXPECT_EQ(count, c.count) << c.delta;
  }
  int32_t count = 0;
  v->SetStyles({vsReverseInc});
  // No movement is possible at 0, and Step reports that by returning false.
  EXPECT_FALSE(v->Step(-1, count)) << "at the lower end";
  v->SetStyles({});
  // The negative of INT_MIN does not fit an int. If it wrapped, it would stay negative and the
  // value would remain at 0 instead of running up to 10.
  EXPECT_TRUE(v->Step(INT_MIN, count)) << "the negated count saturates";
  EXPECT_EQ(v->AsInteger(), 10);
}

TEST_F(IntValues, RangeAnnouncesOnlyARealChange) {
  auto v = CreateUnowned<TIntValue>();
  Recorder r;
  v->OnChange = r.Handler("v");
  // Silent because a new integer value already has the range 0 to 0.
  v->SetRange(0, 0);
  EXPECT_TRUE(r.heard.empty());
  v->SetIntMax(50);
  EXPECT_EQ(r.Events(), (std::vector<uint32_t>{Bits({veRange})}));
}

TEST_F(IntValues, LimitAndUnitReferencesTranslateTheirAnnouncements) {
  auto v = CreateUnowned<TIntValue>();
  auto limit = CreateUnowned<TIntValue>();
  auto unit = CreateUnowned<TStringsValue>();
  Recorder r;
  v->OnChange = r.Handler("v");
  // Attaching delivers one translated event. Since the names kind is in the attach set, it comes
  // out as veList and no separate veRange follows.
  v->SetLimitHi(limit.get());
  EXPECT_EQ(r.Events(), (std::vector<uint32_t>{Bits({veList})})) << "the attach set holds veNames";
  struct Case {
    const char* what;
    std::function<void()> act;
    std::vector<uint32_t> events;
  };
  // The order of the rows matters: "unit tag" needs the unit attached one row earlier, and "same
  // limit" needs the attach above the table. A limit passes on only some changes, so its tag is
  // ignored, while a tag change in the unit does arrive as veUnit.
  const Case cases[] = {
      {"limit value", [&] { limit->SetAsInteger(3); }, {Bits({veRange})}},
      {"limit symbol", [&] { limit->SetSymbolShort("x"); }, {Bits({veList})}},
      {"limit tag", [&] { limit->SetTag(1); }, {}},
      {"attach unit", [&] { v->SetUnitRef(unit.get()); }, {Bits({veUnit})}},
      {"unit tag", [&] { unit->SetTag(2); }, {Bits({veUnit})}},
      {"same limit", [&] { v->SetLimitHi(limit.get()); }, {}},
  };
  for (const Case& c : cases) {
    r.Clear();
    c.act();
    EXPECT_EQ(r.Events(), c.events) << c.what;
  }
  // Index 1 is the upper limit and index 0 the lower one, which was not set here.
  EXPECT_EQ(v->GetLimit(1), limit.get());
  EXPECT_EQ(v->GetLimit(0), nullptr);
  EXPECT_EQ(v->GetUnitRef(), unit.get());
}

TEST_F(IntValues, LimitReferencesToThemselvesOrEachOtherEndTheirAnnouncements) {
  auto a = CreateUnowned<TIntValue>();
  auto b = CreateUnowned<TIntValue>();
  // Builds two loops: a limits itself, and a and b limit each other. They end because a limit's
  // veRange is not translated again. When a changes, its own link gives veRange; b announces
  // veRange too, but a does not react to that.
  a->SetLimitHi(a.get());
  a->SetLimitLo(b.get());
  b->SetLimitHi(a.get());
  Recorder r;
  a->OnChange = r.Handler("a");
  a->SetAsInteger(1);
  a->SetSymbolShort("x");
  EXPECT_EQ(r.Events(), (std::vector<uint32_t>{Bits({veValue, veText}), Bits({veRange}), Bits({veNames}),
                                               Bits({veList})}));
}

TEST_F(IntValues, UnitTextAndSymbols) {
  auto v = CreateUnowned<TIntValue>();
  auto unit = CreateUnowned<TStringsValue>();
  unit->Strings().Add("mbar");
  // The integer is the index into the strings, so entry 0 supplies the unit text.
  unit->SetAsInteger(0);
  v->SetUnitRef(unit.get());
  EXPECT_EQ(v->GetUnitText(), "mbar");
  v->SetSymbolLong("Peak pressure");  // no short symbol yet: it becomes the short one
  EXPECT_EQ(v->GetSymbolShort(), "Peak pressure");
  EXPECT_EQ(v->GetSymbolLong(), "Peak pressure");
  EXPECT_EQ(v->Names().Count(), 1) << "a long symbol equal to the short one is not stored";
  // Only one name is stored at this point, so replacing it changes the long symbol as well, which
  // falls back to the short one.
  v->SetSymbolShort("Ppeak");
  EXPECT_EQ(v->GetSymbolLong(), "Ppeak");
  v->SetSymbolLong("Peak pressure");
  EXPECT_EQ(v->GetSymbolShort(), "Ppeak");
  EXPECT_EQ(v->GetSymbolLong(), "Peak pressure");
}

TEST_F(IntValues, ListOfTextsFollowsTheRangeIn64Bits) {
  auto v = CreateUnowned<TIntValue>();
  v->SetFormat(vfmtInteger);
  v->SetRange(0, 2);
  EXPECT_EQ(v->GetStrings().Count(), 3);
  EXPECT_EQ(v->GetStrings().Get(2), "2");
  v->SetRange(5, 2);
  EXPECT_EQ(v->GetStrings().Count(), 0);
  // The count is maximum - minimum + 1, here 4294967296. In 32 bits that would wrap to 0; computed
  // in 64 bits it is capped at INT_MAX. The reversed range above gives -2, which becomes 0.
  v->SetRange(INT_MIN, INT_MAX);
  EXPECT_EQ(v->GetStrings().Count(), INT_MAX);
  v->GetStrings().Clear();  // read-only: nothing happens
  EXPECT_EQ(v->GetStrings().Count(), INT_MAX);
}

TEST_F(IntValues, EditCycleAnnouncesAndCommits) {
  auto v = CreateUnowned<TIntValue>();
  v->SetRange(0, 100);
  v->SetFormat(vfmtInteger);
  v->SetAsInteger(10);
  Recorder r;
  v->OnChange = r.Handler("v");
  v->BeginEdit();
  // The edit value is kept apart from the committed one, so GetText and AsInteger still give 10
  // until the confirm.
  v->SetEditValue(12);
  EXPECT_EQ(v->GetEditText(), "12");
  EXPECT_EQ(v->GetText(), "10");
  EXPECT_EQ(v->AsInteger(), 10);
  r.Clear();
  EXPECT_TRUE(v->ConfirmEdit());
  EXPECT_EQ(r.Events(), (std::vector<uint32_t>{Bits({veEditState, veConfirmed, veValue, veText})}));
  EXPECT_EQ(v->AsInteger(), 12);

  v->BeginEdit();
  // Must differ from the committed 12, otherwise the cancel would announce veEditState without
  // veText.
  v->SetEditValue(40);
  r.Clear();
  v->CancelEdit();
  EXPECT_EQ(r.Events(), (std::vector<uint32_t>{Bits({veText, veEditState})}));
  EXPECT_EQ(v->AsInteger(), 12);
}

TEST_F(IntValues, LiveEditWritesAtOnce) {
  auto v = CreateUnowned<TIntValue>();
  v->SetRange(0, 100);
  // With live edit on, SetEditValue writes through to the value and no confirm is needed.
  v->SetLiveEdit(true);
  v->BeginEdit();
  v->SetEditValue(30);
  EXPECT_EQ(v->AsInteger(), 30);
}

// Mended: a confirm with no edit open used to commit the stale edit value of an old edit.
TEST_F(IntValues, ConfirmWithoutAnOpenEditCommitsNothing) {
  auto v = CreateUnowned<TIntValue>();
  v->SetRange(0, 100);
  v->BeginEdit();
  v->SetEditValue(77);
  v->CancelEdit();
  // A number other than 77, so that a leftover edit value written by the confirm would show.
  v->SetAsInteger(5);
  EXPECT_TRUE(v->ConfirmEdit());
  EXPECT_EQ(v->AsInteger(), 5);
}

}  // namespace
}  // namespace values::test
