// Value links: attach announcements, attach order, detaching, destruction on either side,
// the link transfer, and broadcasts that free what they walk.

#include <memory>

#include "ValueTestSupport.h"
#include "values/IntValue.h"
#include "values/ValueSet.h"
#include "values/ValuesLoaded.h"

namespace values::test {
namespace {

using platform::CreateUnowned;

class Links : public ValueTest {};

TEST_F(Links, AttachingToALoadedValueAnnouncesEverythingButLoaded) {
  auto v = CreateUnowned<TIntValue>();
  Recorder r;
  TValueLink link(r.Handler("link"));
  link.SetValue(v.get());
  // The mask is compared as a raw number, so a change to the event kinds or their bits must be
  // carried over here. It differs from the 0x37FF1 of the loaded broadcast in the single bit
  // 0x200.
  EXPECT_EQ(r.heard, (std::vector<Heard>{{"link", v.get(), 0x37DF1}}));
  r.Clear();
  link.SetValue(v.get());  // the same target again: nothing
  EXPECT_TRUE(r.heard.empty());
}

TEST_F(Links, AttachingToAValueBeingReadAnnouncesNothing) {
  auto v = CreateUnowned<TIntValue>();
  // Set before the attach, since the announcement depends on the state of the value at that
  // moment. The link is still registered, as the count below shows.
  v->SetComponentStateFlags(platform::csLoading, true);
  Recorder r;
  TValueLink link(r.Handler("link"));
  link.SetValue(v.get());
  EXPECT_TRUE(r.heard.empty());
  EXPECT_EQ(v->LinkCount(), 1);
}

TEST_F(Links, SetLinkAttachAnnouncesList) {
  auto set = CreateUnowned<TValueSet>();
  Recorder r;
  TValueSetLink link(r.Handler("link"));
  link.SetValueSet(set.get());
  // The source is null because the set speaks for itself here; events of a member carry that
  // member.
  EXPECT_EQ(r.heard, (std::vector<Heard>{{"link", nullptr, Bits({veList})}}));
}

TEST_F(Links, AreCalledInAttachOrder) {
  auto v = CreateUnowned<TIntValue>();
  Recorder r;
  TValueLink a(r.Handler("A")), b(r.Handler("B")), c(r.Handler("C"));
  a.SetValue(v.get());
  b.SetValue(v.get());
  c.SetValue(v.get());
  auto order = [&] {
    r.Clear();
    // Adding 1 guarantees a real change, as setting the same tag again is silent. Each attached
    // link then adds its letter once.
    v->SetTag(v->Tag() + 1);
    std::string s;
    for (const Heard& h : r.heard) s += h.who;
    return s;
  };
  EXPECT_EQ(order(), "ABC");
  // Detaching gives up the place in the order, and attaching again puts the link at the end.
  b.SetValue(nullptr);
  b.SetValue(v.get());
  EXPECT_EQ(order(), "ACB");
}

TEST_F(Links, DestroyingTheValueLeavesLinksWithoutTarget) {
  Recorder r;
  // Declared outside the inner block so that the links outlive the value. Its destructor must
  // clear their targets, or the links would later deregister from freed memory.
  TValueLink a(r.Handler("A")), b(r.Handler("B"));
  {
    auto v = CreateUnowned<TIntValue>();
    a.SetValue(v.get());
    b.SetValue(v.get());
    r.Clear();
  }
  EXPECT_EQ(a.Value(), nullptr);
  EXPECT_EQ(b.Value(), nullptr);
  EXPECT_TRUE(r.heard.empty()) << "links are not told";
}

TEST_F(Links, DestroyingALinkRemovesItFromItsValue) {
  auto v = CreateUnowned<TIntValue>();
  {
    // A link may have no handler: the attach below announces to it and simply calls nothing.
    TValueLink a(nullptr);
    a.SetValue(v.get());
    EXPECT_EQ(v->LinkCount(), 1);
  }
  EXPECT_EQ(v->LinkCount(), 0);
}

TEST_F(Links, TransferMovesEveryLinkAndAnnouncesEachOnce) {
  auto x = CreateUnowned<TIntValue>();
  auto y = CreateUnowned<TIntValue>();
  Recorder r;
  TValueLink a(r.Handler("A")), b(r.Handler("B"));
  a.SetValue(y.get());
  b.SetValue(y.get());
  r.Clear();
  // The links keep their order, and each hears the full attach set once with x as the source, just
  // as if it had been attached to x directly.
  x->SetDevTrensferLinksFrom(y.get());
  EXPECT_EQ(y->LinkCount(), 0);
  EXPECT_EQ(x->LinkCount(), 2);
  EXPECT_EQ(r.heard, (std::vector<Heard>{{"A", x.get(), 0x37DF1}, {"B", x.get(), 0x37DF1}}));
  r.Clear();
  x->SetDevTrensferLinksFrom(x.get());  // itself: nothing
  EXPECT_TRUE(r.heard.empty());
  EXPECT_EQ(x->LinkCount(), 2);
}

TEST_F(Links, AValueFreedByItsOwnObserverEndsTheWalkSafely) {
  // Held by a raw pointer because the observer frees it; an owning local would free it a second
  // time.
  auto* v = platform::Create<TIntValue>(static_cast<platform::TComponent*>(nullptr));
  Recorder r;
  TValueLink a(r.Handler("A"));
  // Attaching already calls the handler, so without this flag the value would be freed while the
  // links are still being set up.
  bool armed = false;
  TValueLink killer([&](TValue* s, TValueEvents) {
    if (armed) s->Free();
  });
  TValueLink c(r.Handler("C"));
  a.SetValue(v);
  killer.SetValue(v);
  c.SetValue(v);
  r.Clear();
  armed = true;
  // Only A is heard: it comes before the killer, and the walk stops once the value is gone. From
  // here on v dangles and must not be touched.
  v->SetAsInteger(1);  // frees v in the middle of its own broadcast
  EXPECT_EQ(r.heard.size(), 1u);
  EXPECT_EQ(a.Value(), nullptr);
  EXPECT_EQ(c.Value(), nullptr);
}

TEST_F(Links, ALinkFreedDuringTheWalkIsNotCalled) {
  auto v = CreateUnowned<TIntValue>();
  Recorder r;
  // Held by a smart pointer so that the first handler can destroy it while the walk is still on
  // its way to it.
  auto later = std::make_unique<TValueLink>(r.Handler("later"));
  bool armed = false;
  TValueLink first([&](TValue*, TValueEvents) {
    if (armed) later.reset();
  });
  first.SetValue(v.get());
  later->SetValue(v.get());
  r.Clear();
  armed = true;
  v->SetAsInteger(1);
  EXPECT_TRUE(r.heard.empty());
}

TEST_F(Links, ASetFreedByItsObserverTakesItsMemberWithItSafely) {
  auto root = CreateUnowned<platform::TComponent>();
  auto* set = platform::Create<TValueSet>(root.get());
  auto* v = platform::Create<TIntValue>(root.get());
  // Root owns both objects, and v is a member of the set as well. Freeing the set therefore takes
  // v along and leaves root empty.
  v->SetValueSet(set);
  Recorder r;
  bool armed = false;
  // The set hears a member's change before the member's own observers do, so v disappears in the
  // middle of its own notification.
  set->OnChange = [&](TValue*, TValueEvents) {
    if (armed) set->Free();
  };
  TValueLink own(r.Handler("own"));
  own.SetValue(v);
  r.Clear();
  armed = true;
  v->SetAsInteger(3);  // the set's observer frees the set, which frees v
  EXPECT_TRUE(r.heard.empty()) << "v's own observers are not reached after it is gone";
  EXPECT_EQ(own.Value(), nullptr);
  EXPECT_EQ(root->ComponentCount(), 0);
}

TEST_F(Links, LoadedNotifierCallsSetsInNamingOrderThenOnLoaded) {
  auto notifier = CreateUnowned<TValuesLoaded>();
  auto s1 = CreateUnowned<TValueSet>();
  auto s2 = CreateUnowned<TValueSet>();
  auto* a = platform::Create<TIntValue>(s1.get());
  a->SetValueSet(s1.get());
  auto* b = platform::Create<TIntValue>(s2.get());
  b->SetValueSet(s2.get());
  Recorder r;
  // Naming s2 first puts it first, although s1 was created earlier.
  s2->SetValuesLoaded(notifier.get());
  s1->SetValuesLoaded(notifier.get());
  s1->OnChange = r.Handler("s1");
  s2->OnChange = r.Handler("s2");
  a->OnChange = r.Handler("a");
  b->OnChange = r.Handler("b");
  std::vector<std::string> order;
  notifier->OnLoaded = [&](platform::TObject*) { order.push_back("OnLoaded"); };
  notifier->ValuesLoaded();
  // Within a set, each member is announced to the set and then to its own observers. The set
  // closes with its own veLoaded, which has no source value.
  const std::vector<Heard> expected = {{"s2", b, 0x37FF1}, {"b", b, 0x37FF1}, {"s2", nullptr, Bits({veLoaded})},
                                       {"s1", a, 0x37FF1}, {"a", a, 0x37FF1}, {"s1", nullptr, Bits({veLoaded})}};
  EXPECT_EQ(r.heard, expected);
  EXPECT_EQ(order, std::vector<std::string>{"OnLoaded"});
}

}  // namespace
}  // namespace values::test
