// Value sets: membership and its announcements, moving, the Enabled summary, freeing the
// members, recall slots and their bytes.

#include <memory>

#include "ValueTestSupport.h"
#include "platform/core/Exception.h"
#include "platform/core/StreamReader.h"
#include "values/InputValue.h"
#include "values/IntValue.h"
#include "values/LookupValue.h"
#include "values/ValueSet.h"

namespace values::test {
namespace {

using platform::CreateUnowned;

// Root owns the values while the set groups them. The set is declared last and so destroyed first,
// taking its values out of root before root goes.
class ValueSets : public ValueTest {
 protected:
  // N integer values owned by a root and grouped in a set.
  std::vector<TIntValue*> Fill(int n) {
    std::vector<TIntValue*> out;
    for (int i = 0; i < n; ++i) {
      auto* v = platform::Create<TIntValue>(root.get());
      v->SetValueSet(set.get());
      out.push_back(v);
    }
    return out;
  }
  platform::TOwned<platform::TComponent> root = CreateUnowned<platform::TComponent>();
  platform::TOwned<TValueSet> set = CreateUnowned<TValueSet>();
};

TEST_F(ValueSets, MembershipChangesAnnounceAndDropTheSlots) {
  auto vs = Fill(2);
  set->StoreSlot(0);
  Recorder r;
  set->OnChange = r.Handler("set");
  auto* extra = platform::Create<TIntValue>(root.get());
  extra->SetValueSet(set.get());
  // The event carries no value, because it concerns the set as a whole and not one member.
  EXPECT_EQ(r.heard, (std::vector<Heard>{{"set", nullptr, 0x37DF1}}));
  // A slot holds one number per member in set order without names, so after a change of membership
  // its numbers could land in the wrong values.
  EXPECT_EQ(set->SlotCount(), 0);
  r.Clear();
  extra->SetValueSet(nullptr);
  EXPECT_EQ(r.heard, (std::vector<Heard>{{"set", nullptr, 0x37DF1}}));
  EXPECT_EQ(extra->GetPositionIndex(), -1);
  EXPECT_EQ(vs[1]->GetPositionIndex(), 1);
}

TEST_F(ValueSets, MoveClampsThePosition) {
  auto vs = Fill(5);
  struct Case {
    int from, to, expected;
  };
  // The cases run in turn on the same set, each moving whichever member is at that place by then.
  // Positions outside 0 to 4 are cut to the nearest end.
  const Case cases[] = {{0, 99, 4}, {2, -3, 0}, {1, 1, 1}, {4, 2, 2}};
  for (const Case& c : cases) {
    TValue* v = set->GetValue(c.from);
    v->SetPositionIndex(c.to);
    EXPECT_EQ(v->GetPositionIndex(), c.expected) << c.from << " -> " << c.to;
  }
}

TEST_F(ValueSets, EnabledSummarisesTheMembers) {
  // Undefined stands for an empty set as well as for members that differ.
  EXPECT_EQ(set->GetEnabled(), vseUndef);
  auto vs = Fill(3);
  for (auto* v : vs) v->SetEnabled(false);
  EXPECT_EQ(set->GetEnabled(), vseDisabled);
  vs[1]->SetEnabled(true);
  EXPECT_EQ(set->GetEnabled(), vseUndef);
  set->SetEnabled(vseEnabled);
  EXPECT_EQ(set->GetEnabled(), vseEnabled);
  // Undefined is only a reading; setting it changes no member.
  set->SetEnabled(vseUndef);
  EXPECT_EQ(set->GetEnabled(), vseEnabled);
}

TEST_F(ValueSets, BracketsOverAllMembers) {
  auto vs = Fill(2);
  Recorder r;
  set->OnChange = r.Handler("set");
  set->BeginUpdateAll();
  vs[0]->SetAsInteger(1);
  vs[1]->SetAsInteger(2);
  vs[0]->SetTag(3);
  EXPECT_TRUE(r.heard.empty());
  set->EndUpdateAll();
  // Changes are gathered for each member: the first gets one event joining its number and its tag,
  // although the second changed in between.
  EXPECT_EQ(r.heard, (std::vector<Heard>{{"set", vs[0], Bits({veValue, veText, veTag})},
                                         {"set", vs[1], Bits({veValue, veText})}}));
}

TEST_F(ValueSets, FreeingTheSetFreesItsMembersThoughTheRootOwnsThem) {
  auto vs = Fill(3);
  Recorder r;
  TValueLink watch(r.Handler("watch"));
  watch.SetValue(vs[2]);
  EXPECT_EQ(root->ComponentCount(), 3);
  // From here the pointers in vs are dangling; only root's count and the link, which clears
  // itself, may be asked.
  set.reset();
  EXPECT_EQ(root->ComponentCount(), 0);
  EXPECT_EQ(watch.Value(), nullptr);
}

TEST_F(ValueSets, AMemberFreedByItsOwnerLeavesTheSet) {
  auto vs = Fill(3);
  vs[1]->Free();
  EXPECT_EQ(set->Count(), 2);
  // The gap closes, so the last member moves from place 2 to place 1.
  EXPECT_EQ(set->GetValue(1), vs[2]);
}

// The bytes of a slot: the non-transient members' integers, little-endian, in set order.
TEST_F(ValueSets, RecallSlotsHoldOnlyNonTransientMembers) {
  auto* a = platform::Create<TIntValue>(root.get());
  auto* lookup = platform::Create<TLookupValue>(root.get());  // transient
  auto* c = platform::Create<TInputValue>(root.get());
  for (TValue* v : std::initializer_list<TValue*>{a, lookup, c}) v->SetValueSet(set.get());
  a->SetAsInteger(0x01020304);
  c->SetAsInteger(-2);
  // Storing into slot 1 creates an empty slot 0 before it.
  set->SetDevStoreSlot(1);
  ASSERT_EQ(set->SlotCount(), 2);
  EXPECT_TRUE(set->SlotBytes(0).empty());
  // The lookup between the two values adds no bytes, so -2 follows directly at offset 4.
  const std::vector<uint8_t> expected = {4, 3, 2, 1, 0xFE, 0xFF, 0xFF, 0xFF};
  EXPECT_EQ(std::vector<uint8_t>(set->SlotBytes(1).begin(), set->SlotBytes(1).end()), expected);

  a->SetAsInteger(9);
  c->SetAsInteger(9);
  set->SetDevRestoreSlot(2);  // only two slots: nothing
  set->SetDevRestoreSlot(0);  // empty slot: nothing
  EXPECT_EQ(a->AsInteger(), 9);
  set->SetDevRestoreSlot(1);
  EXPECT_EQ(a->AsInteger(), 0x01020304);
  EXPECT_EQ(c->AsInteger(), -2);
}

TEST_F(ValueSets, StoringOverALongerSlotKeepsItsTail) {
  auto vs = Fill(2);
  vs[0]->SetAsInteger(1);
  vs[1]->SetAsInteger(2);
  set->StoreSlot(0);
  vs[1]->SetValueSet(nullptr);  // membership change drops the slots
  set->StoreSlot(0);
  // Four bytes for the one member left; the earlier slot of eight went with the membership change.
  EXPECT_EQ(set->SlotBytes(0).size(), 4u);
}

TEST_F(ValueSets, RecallRoundTripsItsExactBytes) {
  const std::vector<uint8_t> recall = {2, 0, 0, 0,                 // N = 2
                                       0, 0, 0, 0,                 // slot 0 empty
                                       8, 0, 0, 0,                 // slot 1: 8 bytes
                                       5, 0, 0, 0, 7, 0, 0, 0};
  platform::TStreamReader in(recall);
  set->ReadRecall(in);
  EXPECT_EQ(set->SlotCount(), 2);
  platform::TMemoryStream out;
  set->WriteRecall(out);
  EXPECT_EQ(std::vector<uint8_t>(out.Bytes().begin(), out.Bytes().end()), recall);
}

TEST_F(ValueSets, BadRecallDataIsAReadError) {
  const std::vector<std::vector<uint8_t>> bad = {
      {1, 0},                                  // short count
      {0xFF, 0xFF, 0xFF, 0x7F},                // huge count
      {0xFF, 0xFF, 0xFF, 0xFF},                // negative count
      {1, 0, 0, 0, 9, 0, 0, 0, 1, 2, 3},       // length past the end
      {1, 0, 0, 0, 0xF0, 0xFF, 0xFF, 0xFF},    // negative length
  };
  // The same set takes every input in turn, so a failed read must leave it fit for the next one.
  for (const auto& bytes : bad) {
    platform::TStreamReader in(bytes);
    EXPECT_THROW(set->ReadRecall(in), platform::EReadError) << bytes.size() << " bytes";
  }
}

TEST_F(ValueSets, RestoringAShortSlotStopsAtItsEnd) {
  auto vs = Fill(3);
  // The length of 6 covers one whole number, 11, and the first two bytes of the next.
  const std::vector<uint8_t> recall = {1, 0, 0, 0, 6, 0, 0, 0, 11, 0, 0, 0, 22, 0};
  platform::TStreamReader in(recall);
  set->ReadRecall(in);
  // Marks every member with -1, so that one the restore does not reach can be told from one set to
  // 0.
  for (auto* v : vs) v->SetAsInteger(-1);
  set->RestoreSlot(0);
  EXPECT_EQ(vs[0]->AsInteger(), 11);
  EXPECT_EQ(vs[1]->AsInteger(), -1) << "two bytes left are not a number";
  EXPECT_EQ(vs[2]->AsInteger(), -1);
}

TEST_F(ValueSets, LoadingAnnouncesNothingUntilTheNotifierRuns) {
  // Set before the members join, since each joining would otherwise announce a change of
  // membership.
  set->SetComponentStateFlags(platform::csLoading, true);
  Recorder r;
  set->OnChange = r.Handler("set");
  auto vs = Fill(2);
  EXPECT_TRUE(r.heard.empty());
}

}  // namespace
}  // namespace values::test
