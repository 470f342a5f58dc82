/*
 * Follows a trend from the measured value over channel, store and store reference to the cursor
 * that reads it. A channel counts as shown while at least one store points to it, and only then
 * does it hold a trend reference, and with it a ring, on its measured values. Changes of a target
 * travel the same chain up to the cursor. The tests build the chain from the measured value
 * upwards, publish time stamps to record points, and then move or free single links.
 */
#include "platform/core/Exception.h"
#include "tests/ventdata/VentDataFixture.h"
#include "ventdata/OrvanaLogger.h"
#include "ventdata/TrendCursorValue.h"
#include "ventdata/TrendLookupValue.h"
#include "ventdata/TrendStoreValue.h"
#include "ventdata/VentMonitorValueList.h"
#include "ventdata/VentScaleRefValue.h"

namespace ventdata {
namespace {

using testing::TEventLog;

// Everything made through Make belongs to one owner, so tests can keep plain references to the
// values until the tear-down.
class TrendValues : public testing::VentDataTest {
 protected:
  template <class T>
  T& Make() {
    return platform::Create<T>(*owner);
  }
  void SetUp() override {
    // The process-wide objects have to exist before any value is made, since the values attach to
    // the model and the recorder.
    VentDataTest::SetUp();
    owner = platform::CreateUnowned<platform::TComponent>();
  }
  void TearDown() override {
    // The values go first: the base tear-down expects the model to be gone afterwards, and a value
    // that is still alive could hold it.
    owner.reset();
    VentDataTest::TearDown();
  }
  // Moves time on by exactly one trend period, so each call records one point. The time counts
  // from 0 in every test.
  void NextPoint() {
    time += 21200;
    Model().Flags[VF_TIMESTAMP]->SetValue(time);
  }
  // Either monitor may be null. The value type is set before scaling because it decides which rows
  // the channel can choose from.
  TTrendLookupValue& Channel(TCustomVentMonitorValue* m1, TCustomVentMonitorValue* m2,
                             TVentMonitorValueType type = mvtPressure) {
    auto& c = Make<TTrendLookupValue>();
    c.SetValueType(type);
    c.SetMonitor1(m1);
    c.SetMonitor2(m2);
    c.AutoScale();  // as its Loaded step does
    return c;
  }
  platform::TOwned<platform::TComponent> owner;
  int32_t time = 0;
};

TEST_F(TrendValues, ChannelShownByTwoStoresHoldsOneReferencePerMeasuredValue) {
  auto& total = Make<TOVMonitorValue>();
  auto& spont = Make<TOVMonitorValue>();
  auto& channel = Channel(&total, &spont);
  auto& s1 = Make<TTrendStoreValue>();
  auto& s2 = Make<TTrendStoreValue>();
  s1.SetLookupValue(&channel);
  s2.SetLookupValue(&channel);
  EXPECT_EQ(channel.StoreCount(), 2);
  // Two stores show the channel, yet it takes one reference per measured value and not one per
  // store.
  EXPECT_EQ(total.TrendRefCount(), 1);
  EXPECT_EQ(spont.TrendRefCount(), 1);
  ASSERT_NE(total.TrendBuffer(), nullptr);
  total.SetAsInteger(12);
  NextPoint();
  EXPECT_EQ((*total.TrendBuffer())[VentMonitorValueList->WriteIndex()], 12);

  auto& other = Channel(nullptr, nullptr);
  // The first store leaves for an empty channel. One store remains, so the ring must stay until
  // that one lets go as well.
  s1.SetLookupValue(&other);
  EXPECT_NE(total.TrendBuffer(), nullptr) << "the second store still shows it";
  s2.SetLookupValue(nullptr);
  EXPECT_EQ(total.TrendBuffer(), nullptr);
  EXPECT_EQ(spont.TrendBuffer(), nullptr);
  // The old ring was freed with its last user, so the 12 recorded earlier is lost and all 4096
  // slots hold the marker.
  s2.SetLookupValue(&channel);  // shown again: an empty ring
  ASSERT_NE(total.TrendBuffer(), nullptr);
  EXPECT_EQ(std::count(total.TrendBuffer()->begin(), total.TrendBuffer()->end(), kNoTrendPoint), 4096);
}

TEST_F(TrendValues, MovingMonitor2OfAShownChannelMovesTheReference) {
  auto& total = Make<TOVMonitorValue>();
  auto& a = Make<TOVMonitorValue>();
  auto& b = Make<TOVMonitorValue>();
  auto& channel = Channel(&total, &a);
  auto& store = Make<TTrendStoreValue>();
  store.SetLookupValue(&channel);
  ASSERT_NE(a.TrendBuffer(), nullptr);
  TEventLog log;
  channel.OnChange = log.Handler();
  channel.SetMonitor2(&b);
  EXPECT_EQ(a.TrendBuffer(), nullptr);
  EXPECT_NE(b.TrendBuffer(), nullptr);
  EXPECT_EQ(channel.Monitor2(), &b);
  // The move can cause several announcements; it is enough that one of them reports the list
  // change.
  bool list = false;
  for (const auto& e : log.entries) list |= e.events.Has(values::veList);
  EXPECT_TRUE(list);
  // The channel lives until the tear-down but the log ends with this test, so the handler must not
  // stay behind.
  channel.OnChange = nullptr;
}

TEST_F(TrendValues, ChannelScaleFollowsItsRing) {
  auto& volume = Make<TOVMonitorValue>();
  auto& channel = Channel(nullptr, nullptr, mvtVolTidal);
  EXPECT_EQ(channel.GetIntMax(), 2000) << "no data: the widest row";
  channel.SetMonitor1(&volume);
  auto& store = Make<TTrendStoreValue>();
  store.SetLookupValue(&channel);
  EXPECT_EQ(channel.GetIntMax(), 2000);
  volume.SetAsInteger(250);
  NextPoint();
  // The 260 has not been recorded yet and serves only as the trigger: the range comes from the 250
  // in the ring, which needs the row to 300.
  volume.SetAsInteger(260);  // any change of the measured value re-ranges the channel
  EXPECT_EQ(channel.GetIntMin(), 0);
  EXPECT_EQ(channel.GetIntMax(), 300);
  EXPECT_EQ(channel.LabelStep(), 100);
  EXPECT_EQ(channel.Range(), 300);

  auto& pressure = Channel(nullptr, nullptr, mvtPressure);
  EXPECT_EQ(pressure.GetIntMax(), 100);
}

TEST_F(TrendValues, StoresAndReferencesRefuseOtherTargets) {
  auto& channel = Channel(nullptr, nullptr);
  auto& store = Make<TTrendStoreValue>();
  auto& ref = Make<TLookupTrendStoreValue>();
  auto& scaleRef = Make<TVentScaleRefValue>();
  auto& plain = Make<values::TIntValue>();
  store.SetLookupValue(&channel);
  // One target is a reference of another kind and one a plain integer. The casts give both the
  // common pointer type that the braced list needs.
  for (values::TValue* bad : {static_cast<values::TValue*>(&scaleRef), static_cast<values::TValue*>(&plain)}) {
    try {
      store.SetLookupValue(bad);
      ADD_FAILURE() << "no exception";
    } catch (const platform::Exception& e) {
      EXPECT_EQ(e.Message(), "TTrendStoreValue : Ung\xFCltiger Bezug");
    }
    // A refused target leaves the old link whole: the store still shows the channel and is counted
    // once, neither dropped nor added again.
    EXPECT_EQ(store.LookupValue(), &channel);
    EXPECT_EQ(channel.StoreCount(), 1);
  }
  try {
    // This reference takes stores only; the channel behind a store is refused even though a store
    // would accept it.
    ref.SetLookupValue(&channel);
    ADD_FAILURE() << "no exception";
  } catch (const platform::Exception& e) {
    EXPECT_EQ(e.Message(), "LookupTrendStore: Ung\xFCltiger Bezug");
  }
  ref.SetLookupValue(&store);
  EXPECT_EQ(ref.TrendStoreValue(), &store);
}

// Builds the whole chain with a measured value in the first place of the channel and none in the
// second. The members are plain pointers, because the owner in the base fixture frees the values.
class TrendCursor : public TrendValues {
 protected:
  void SetUp() override {
    TrendValues::SetUp();
    total = &Make<TOVMonitorValue>();
    spont = &Make<TOVMonitorValue>();
    channel = &Channel(total, nullptr);
    store = &Make<TTrendStoreValue>();
    store->SetLookupValue(channel);
    ref = &Make<TLookupTrendStoreValue>();
    ref->SetLookupValue(store);
    cursor = &Make<TTrendCursorValue>();
    cursor->SetTrendValue(ref);
  }
  TOVMonitorValue *total = nullptr, *spont = nullptr;
  TTrendLookupValue* channel = nullptr;
  TTrendStoreValue* store = nullptr;
  TLookupTrendStoreValue* ref = nullptr;
  TTrendCursorValue* cursor = nullptr;
};

TEST_F(TrendCursor, ReadsTheRingUnderTheTimeCursor) {
  EXPECT_EQ(cursor->CursorMonitor(), total);
  EXPECT_TRUE(cursor->GetVisible());
  // Records 10, 20, 30, 40 and 50. At 0 the cursor reads the newest, 50; two points back it reads
  // 30.
  for (int v = 1; v <= 5; ++v) {
    total->SetAsInteger(v * 10);
    NextPoint();
  }
  EXPECT_EQ(cursor->GetAsInteger(), 50);
  VentMonitorValueList->TimeCursor().SetAsInteger(-2);
  EXPECT_EQ(cursor->GetAsInteger(), 30);
  // The format is set on the measured value and not on the cursor, which borrows it for its own
  // text.
  total->SetFormat(values::vfmtInteger);
  EXPECT_EQ(cursor->GetText(), "30");
  VentMonitorValueList->TimeCursor().SetAsInteger(-10);  // before the ring had data
  EXPECT_EQ(cursor->GetAsInteger(), kNoTrendPoint);
  EXPECT_EQ(cursor->GetText(), "---");
}

TEST_F(TrendCursor, AnnouncesEveryNewPointAndEveryCursorMove) {
  TEventLog log;
  cursor->OnChange = log.Handler();
  NextPoint();
  ASSERT_GE(log.Count(), 1u);
  // A new point may be announced more than once, but each time with exactly these two events; a
  // cursor move below gives just one announcement.
  for (const auto& e : log.entries) EXPECT_EQ(e.events, (values::TValueEvents{values::veText, values::veData}));
  log.Clear();
  VentMonitorValueList->TimeCursor().SetAsInteger(-1);
  ASSERT_EQ(log.Count(), 1u);
  EXPECT_EQ(log.entries[0].events, (values::TValueEvents{values::veText, values::veData}));
  cursor->OnChange = nullptr;
}

TEST_F(TrendCursor, SpontaneousPartWithoutSecondMonitorIsInvisible) {
  cursor->SetTrendIndex(tiSpontan);
  EXPECT_FALSE(cursor->GetVisible());
  EXPECT_EQ(cursor->GetAsInteger(), kNoTrendPoint);
  // Without a measured value the text is empty. The dashes are kept for a value that exists but
  // has no point under the cursor.
  EXPECT_EQ(cursor->GetText(), "");
  channel->SetMonitor2(spont);  // the change reaches the cursor through the store and its reference
  EXPECT_EQ(cursor->CursorMonitor(), spont);
  EXPECT_TRUE(cursor->GetVisible());
}

// The cursor never reads a ring or a measured value that is gone.
TEST_F(TrendCursor, NoReferenceOutlivesItsTarget) {
  total->SetAsInteger(9);
  NextPoint();
  auto& other = Channel(nullptr, nullptr);
  store->SetLookupValue(&other);  // the ring goes with the last store
  EXPECT_EQ(total->TrendBuffer(), nullptr);
  EXPECT_EQ(cursor->GetAsInteger(), kNoTrendPoint);
  store->SetLookupValue(channel);
  EXPECT_EQ(cursor->CursorMonitor(), total);
  // The measured value is freed while the chain still leads to it. Each link has to drop it, and
  // the pointer in the fixture must not be used from here on.
  total->Free();
  EXPECT_EQ(cursor->CursorMonitor(), nullptr);
  EXPECT_FALSE(cursor->GetVisible());
  EXPECT_EQ(cursor->GetAsInteger(), kNoTrendPoint);
  NextPoint();  // announces nothing to a cursor without a measured value
}

TEST_F(TrendCursor, FreedStoreGivesBackItsShare) {
  ASSERT_NE(total->TrendBuffer(), nullptr);
  // No target is cleared first: freeing the store alone has to lower the channel's count, and as
  // it was the last one, the ring goes too.
  store->Free();
  EXPECT_EQ(channel->StoreCount(), 0);
  EXPECT_EQ(total->TrendBuffer(), nullptr);
}

}  // namespace
}  // namespace ventdata
