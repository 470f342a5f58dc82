// Values and change notification: the order a change reaches its observers, update brackets,
// flags, loading, and the copy protocol.

#include <memory>

#include "ValueTestSupport.h"
#include "platform/core/Exception.h"
#include "platform/core/StringList.h"
#include "values/InputValue.h"
#include "values/IntValue.h"
#include "values/StringsValue.h"
#include "values/ValueSet.h"

namespace values::test {
namespace {

using platform::CreateUnowned;

class Notification : public ValueTest {};

TEST_F(Notification, ReachesSetThenValueThenLinksInAttachOrder) {
  auto set = CreateUnowned<TValueSet>();
  auto* v = platform::Create<TIntValue>(set.get());  // freed by the set
  // Being owned by the set does not make the value a member; this call does, and the set hears
  // only its members.
  v->SetValueSet(set.get());
  Recorder r;
  set->OnChange = r.Handler("set.OnChange");
  TValueSetLink setLink(r.Handler("set.link"));
  setLink.SetValueSet(set.get());
  v->OnChange = r.Handler("value.OnChange");
  TValueLink first(r.Handler("value.link1")), second(r.Handler("value.link2"));
  first.SetValue(v);
  second.SetValue(v);
  // The attaches above have already announced themselves, and those entries would spoil the
  // comparison.
  r.Clear();

  // One change gives five deliveries with the same source and the same mask. Disabling includes
  // veText because a disabled value shows an empty text.
  v->SetEnabled(false);
  const uint32_t e = Bits({veText, veState});
  const std::vector<Heard> expected = {{"set.OnChange", v, e},
                                       {"set.link", v, e},
                                       {"value.OnChange", v, e},
                                       {"value.link1", v, e},
                                       {"value.link2", v, e}};
  EXPECT_EQ(r.heard, expected);
}

TEST_F(Notification, ObserversSeeTheChangedState) {
  auto v = CreateUnowned<TIntValue>();
  int32_t seen = 0;
  // Reads the value from inside the handler, which proves that the new number is stored before
  // anyone is told.
  v->OnChange = [&](TValue* s, TValueEvents) { seen = s->AsInteger(); };
  v->SetAsInteger(7);
  EXPECT_EQ(seen, 7);
}

TEST_F(Notification, FlagsAndTagAnnounceTheirKinds) {
  auto v = CreateUnowned<TIntValue>();
  Recorder r;
  v->OnChange = r.Handler("v");
  struct Case {
    const char* what;
    std::function<void()> act;
    std::vector<uint32_t> events;
  };
  // The rows share one value and depend on their order. "disable again" is silent only because of
  // the row before it, and switching live edit off announces veEditState only because an edit is
  // open by then. Switching it on earlier, with no edit open, was silent.
  const Case cases[] = {
      {"disable", [&] { v->SetEnabled(false); }, {Bits({veText, veState})}},
      {"disable again", [&] { v->SetEnabled(false); }, {}},
      {"hide", [&] { v->SetVisible(false); }, {Bits({veVisible})}},
      {"mark", [&] { v->SetMarked(true); }, {Bits({veState})}},
      {"tag", [&] { v->SetTag(5); }, {Bits({veTag})}},
      {"same tag", [&] { v->SetTag(5); }, {}},
      {"styles", [&] { v->SetStyles({vsConfirm}); }, {}},
      {"value", [&] { v->SetAsInteger(3); }, {Bits({veValue, veText})}},
      {"same value", [&] { v->SetAsInteger(3); }, {}},
      {"live edit, not editing", [&] { v->SetLiveEdit(true); }, {}},
      {"begin edit", [&] { v->BeginEdit(); }, {Bits({veEditState})}},
      {"live edit off while editing", [&] { v->SetLiveEdit(false); }, {Bits({veEditState})}},
      {"empty change", [&] { v->Change({}); }, {}},
  };
  for (const Case& c : cases) {
    r.Clear();
    c.act();
    EXPECT_EQ(r.Events(), c.events) << c.what;
  }
  EXPECT_TRUE(v->GetMarked());
  EXPECT_FALSE(v->GetLiveEdit());
}

// The event set of every setter of the integer, input and strings kinds, each in one delivery.
TEST_F(Notification, EachKindAnnouncesItsOwnMask) {
  auto v = CreateUnowned<TInputValue>();
  // Range and value are set before the recorder is connected, so the table starts from a known
  // state with nothing heard.
  v->SetRange(0, 100);
  v->SetAsInteger(10);
  auto unit = CreateUnowned<TStringsValue>();
  auto other = CreateUnowned<TStringsValue>();
  platform::TStringList two;
  two.Add("a");
  two.Add("b");
  other->SetStrings(two);
  auto ref = CreateUnowned<TRefStringsValue>();
  // The index is chosen before there is a list to point into; the reference follows later in the
  // table.
  ref->SetAsInteger(0);
  Recorder r;
  v->OnChange = r.Handler("v");
  ref->OnChange = r.Handler("ref");
  struct Case {
    const char* what;
    std::function<void()> act;
    std::vector<uint32_t> events;
  };
  // Each row starts from the state the previous one left. The edit moves from 10 to 20, so
  // cancelling it changes the text and adds veText; the second edit stays at 10, and its cancel
  // announces veEditState alone. Changing the format or adding a long symbol is silent here.
  const Case cases[] = {
      {"default", [&] { v->SetIntDefault(5); }, {Bits({veDefault})}},
      {"same default", [&] { v->SetIntDefault(5); }, {}},
      {"short symbol", [&] { v->SetSymbolShort("P"); }, {Bits({veNames})}},
      {"long symbol", [&] { v->SetSymbolLong("Pressure"); }, {}},
      {"names", [&] { v->SetNames(&two); }, {Bits({veNames})}},
      {"range", [&] { v->SetRange(0, 90); }, {Bits({veRange})}},
      {"format", [&] { v->SetFormat(vfmtPerCent); }, {}},
      {"unit attached", [&] { v->SetUnitRef(unit.get()); }, {Bits({veUnit})}},
      {"unit changes", [&] { unit->SetAsInteger(-32768); }, {Bits({veUnit})}},
      {"begin edit", [&] { v->BeginEdit(); }, {Bits({veEditState})}},
      {"edit value", [&] { v->SetEditValue(20); }, {Bits({veText})}},
      {"cancel, edit differed", [&] { v->CancelEdit(); }, {Bits({veText, veEditState})}},
      {"begin again", [&] { v->BeginEdit(); }, {Bits({veEditState})}},
      {"cancel, edit unchanged", [&] { v->CancelEdit(); }, {Bits({veEditState})}},
      {"strings reference", [&] { ref->SetStringsRef(other.get()); }, {Bits({veList, veText})}},
      {"strings index", [&] { ref->SetAsInteger(1); }, {Bits({veValue, veText})}},
      {"index past the end", [&] { ref->SetAsInteger(2); }, {Bits({veValue, veText})}},
  };
  for (const Case& c : cases) {
    r.Clear();
    c.act();
    EXPECT_EQ(r.Events(), c.events) << c.what;
  }
  // The list has two entries, so 0 and 1 are valid and the index 2 set last reads back as -1. The
  // write was still announced.
  EXPECT_EQ(ref->GetAsInteger(), -1);
}

TEST_F(Notification, BracketsDeliverOnceAtTheOuterEnd) {
  auto v = CreateUnowned<TIntValue>();
  Recorder r;
  v->OnChange = r.Handler("v");
  v->BeginUpdate();
  v->SetTag(5);
  // Brackets nest by counting. The inner EndUpdate only brings the count from 2 to 1, so nothing
  // is delivered until the outer one, which sends both kinds joined in one mask.
  v->BeginUpdate();
  v->SetVisible(false);
  v->EndUpdate();
  EXPECT_TRUE(r.heard.empty());
  v->EndUpdate();
  EXPECT_EQ(r.Events(), (std::vector<uint32_t>{Bits({veTag, veVisible})}));
  // An unmatched EndUpdate stays at 0 and delivers nothing.
  r.Clear();
  v->EndUpdate();
  // If the count went below 0, the next BeginUpdate would only bring it back to 0 and its bracket
  // would not hold anything back.
  EXPECT_EQ(v->UpdateCount(), 0);
  EXPECT_TRUE(r.heard.empty());
}

TEST_F(Notification, ChangesWhileLoadingAreDroppedNotCollected) {
  auto v = CreateUnowned<TIntValue>();
  Recorder r;
  v->OnChange = r.Handler("v");
  // Loading suppresses the announcements, not the writes: the 4 is stored all the same.
  v->SetComponentStateFlags(platform::csLoading, true);
  v->SetAsInteger(4);
  v->SetTag(2);
  v->SetComponentStateFlags(platform::csLoading, false);
  // An empty bracket would deliver whatever had been collected, so silence here proves that the
  // changes were dropped.
  v->BeginUpdate();
  v->EndUpdate();
  EXPECT_TRUE(r.heard.empty());
  EXPECT_EQ(v->AsInteger(), 4);
}

TEST_F(Notification, BaseValueDefaults) {
  auto v = CreateUnowned<TValue>();
  // The lower bound is two above the smallest int, -2147483648, so the default range is not the
  // full 32-bit range.
  EXPECT_EQ(v->GetIntMin(), -2147483646);
  EXPECT_EQ(v->GetIntMax(), 2147483647);
  EXPECT_TRUE(v->GetEnabled());
  EXPECT_TRUE(v->GetVisible());
  EXPECT_EQ(v->GetPositionIndex(), -1);
  // The base kind accepts the call but ignores it, and the index stays -1.
  v->SetPositionIndex(3);
  EXPECT_EQ(v->GetPositionIndex(), -1);
  EXPECT_EQ(v->GetStrings().Count(), 0);
  EXPECT_TRUE(v->IsTransient());
}

TEST_F(Notification, ConfirmWithoutAnEditReturnsTrueAndAnnouncesNothing) {
  auto v = CreateUnowned<TIntValue>();
  Recorder r;
  v->OnChange = r.Handler("v");
  EXPECT_TRUE(v->ConfirmEdit());
  EXPECT_TRUE(r.heard.empty());
  // The edit is confirmed without a new edit value, so the mask has no veValue or veText; compare
  // the four kinds sent when 12 replaces 10 in the integer edit test.
  v->BeginEdit();
  r.Clear();
  EXPECT_TRUE(v->ConfirmEdit());
  EXPECT_EQ(r.Events(), (std::vector<uint32_t>{Bits({veEditState, veConfirmed})}));
}

TEST_F(Notification, AssignCopiesEverythingButTheInteger) {
  auto src = CreateUnowned<TIntValue>();
  auto dst = CreateUnowned<TIntValue>();
  auto lo = CreateUnowned<TIntValue>();
  auto hi = CreateUnowned<TIntValue>();
  src->SetRange(5, 50);
  // Limits are copied as references: the target ends up pointing to the same two objects, not to
  // copies of them.
  src->SetLimitLo(lo.get());
  src->SetLimitHi(hi.get());
  src->SetSymbolShort("Pinsp");
  src->SetSymbolLong("Inspiratory pressure");
  src->SetStyles({vsConfirm, vsIncrement});
  src->SetTag(12);
  src->SetMarked(true);
  src->SetAsInteger(20);
  // Differs from the source's 20, so the check after the copy shows which number survived.
  dst->SetAsInteger(7);
  Recorder r;
  dst->OnChange = r.Handler("dst");

  // The copy touches range, limits, names, styles, tag and mark, yet observers get a single
  // delivery, as with an update bracket. They never see a half-copied value.
  dst->Assign(*src);
  EXPECT_EQ(dst->GetIntMin(), 5);
  EXPECT_EQ(dst->GetIntMax(), 50);
  EXPECT_EQ(dst->LimitLo(), lo.get());
  EXPECT_EQ(dst->LimitHi(), hi.get());
  EXPECT_EQ(dst->GetSymbolShort(), "Pinsp");
  EXPECT_EQ(dst->GetSymbolLong(), "Inspiratory pressure");
  EXPECT_EQ(dst->Styles(), (TValueStyles{vsConfirm, vsIncrement}));
  EXPECT_EQ(dst->Tag(), 12);
  EXPECT_TRUE(dst->GetMarked());
  EXPECT_EQ(dst->AsInteger(), 7);
  EXPECT_EQ(r.heard.size(), 1u) << "one delivery for the whole copy";
}

TEST_F(Notification, AssignFromANonValueIsTheAssignmentError) {
  auto v = CreateUnowned<TIntValue>();
  platform::TStringList list;
  // The string list is the target here. It cannot take its content from a value, and the failed
  // assignment comes out as EConvertError.
  EXPECT_THROW(list.Assign(*v), platform::EConvertError);
}

}  // namespace
}  // namespace values::test
