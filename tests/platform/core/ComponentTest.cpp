/*
 * Exercises the ownership, naming, free notification and class registration of TComponent through
 * small probe classes. The probes append their own deletion, and the removal of a component they
 * watch, to the shared gLog, so a test can compare the exact order of events; the fixture empties
 * that log before each test. Components made with Create belong to an owner and go with it or by
 * Free, whereas those made with CreateUnowned are held by the test and go by reset or at the end
 * of the scope.
 */
#include "platform/core/ClassRegistry.h"
#include "platform/core/Component.h"
#include "platform/core/Exception.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace platform;

namespace {

std::vector<std::string> gLog;

class TProbe : public TComponent {
 public:
  explicit TProbe(TComponent* owner) : TComponent(owner) {}
  ~TProbe() override { gLog.push_back("delete " + Name()); }
  virtual std::string Kind() const { return "probe"; }
  std::string seenKind;
  TComponent* watched = nullptr;
  bool ownerDestroyingWhenNotified = false;
  // Sets the pointer and asks for the notice together. A test that sets watched alone relies on
  // the notice that components of one owner get about each other.
  void Watch(TComponent& c) {
    watched = &c;
    FreeNotification(c);
  }

 protected:
  // Kind() is virtual, so "derived" here proves that the hook runs after the whole constructor
  // chain. Called from the constructor of TProbe it would give "probe".
  void AfterConstruction() override { seenKind = Kind(); }
  void Notification(TComponent* c, TOperation op) override {
    TComponent::Notification(c, op);
    // Notices about other components pass without a log line, so the expected logs hold just the
    // watched targets.
    if (op == TOperation::opRemove && c == watched) {
      // The target is still whole while it is announced.
      gLog.push_back(Name() + " told " + c->Name() + (c->IsDestroying() ? " (destroying)" : ""));
      // The target is about to be deleted, so the pointer must not outlive this notice.
      watched = nullptr;
    }
  }
};

class TDerivedProbe : public TProbe {
 public:
  using TProbe::TProbe;
  std::string Kind() const override { return "derived"; }
};

// Frees one of its siblings while it goes.
class TGreedy : public TProbe {
 public:
  using TProbe::TProbe;
  TComponent* victim = nullptr;
  ~TGreedy() override {
    // Runs before the body of ~TProbe, so the victim's deletion is logged ahead of this
    // component's own. The victim must still be alive at this point.
    if (victim) victim->Free();
  }
};

struct ComponentTest : ::testing::Test {
  void SetUp() override { gLog.clear(); }
};

TEST_F(ComponentTest, AfterConstructionReachesTheMostDerivedClass) {
  auto c = CreateUnowned<TDerivedProbe>();
  EXPECT_EQ(c->seenKind, "derived");
}

TEST_F(ComponentTest, NamesAreUniqueWithinTheOwnerInAnyCase) {
  auto root = CreateUnowned<TComponent>();
  auto& a = Create<TProbe>(*root);
  auto& b = Create<TProbe>(*root);
  a.SetName("Alpha");
  // Names compare without case, so "ALPHA" clashes with the sibling "Alpha". The next two are
  // refused for their form: a leading digit and a dot.
  EXPECT_THROW(b.SetName("ALPHA"), EComponentError);
  EXPECT_THROW(b.SetName("1abc"), EComponentError);
  EXPECT_THROW(b.SetName("a.b"), EComponentError);
  b.SetName("Beta");
  EXPECT_EQ(root->FindComponent("alpha"), &a);
  EXPECT_EQ(root->FindComponent("BETA"), &b);
  EXPECT_EQ(root->FindComponent("gamma"), nullptr);
  a.SetName("alpha");  // a new case of its own name is fine
  EXPECT_EQ(a.Name(), "alpha");
  EXPECT_EQ(root->FindComponent("ALPHA"), &a);
  b.SetName("Gamma");
  EXPECT_EQ(root->FindComponent("beta"), nullptr);
  EXPECT_EQ(root->FindComponent("gamma"), &b);
  a.SetName("Beta");  // the name b gave up is free again
  // Freeing a component gives up its name as well: the lookup finds nothing, and c can take "Beta"
  // afterwards.
  a.Free();
  EXPECT_EQ(root->FindComponent("beta"), nullptr);
  auto& c = Create<TProbe>(*root);
  c.SetName("Beta");
  EXPECT_EQ(root->FindComponent("BETA"), &c);
}

TEST_F(ComponentTest, OwnerFreesLastFirstAndMarksAllDestroyingBeforeFreeing) {
  auto root = CreateUnowned<TComponent>();
  auto& a = Create<TProbe>(*root);
  a.SetName("A");
  auto& b = Create<TProbe>(*root);
  b.SetName("B");
  auto& bChild = Create<TProbe>(b);
  bChild.SetName("BC");
  auto other = CreateUnowned<TProbe>();
  other->SetName("Outside");
  // The watcher has a different owner from A, so it hears of A through this request and not as a
  // sibling.
  other->Watch(a);
  // B was added after A and goes first, taking its child with it. "delete BC" stands before
  // "delete B", so owned components are gone before the destructor body of TProbe runs for their
  // owner.
  root.reset();
  EXPECT_EQ(gLog, (std::vector<std::string>{"delete BC", "delete B", "Outside told A (destroying)",
                                            "delete A"}));
}

TEST_F(ComponentTest, FreeNotificationWorksBothWaysAndCanBeWithdrawn) {
  auto a = CreateUnowned<TProbe>();
  a->SetName("A");
  auto b = CreateUnowned<TProbe>();
  b->SetName("B");
  a->Watch(*b);
  b->Watch(*a);
  // If B's watch were kept, the end of the test would have A announce itself to a B that no longer
  // exists.
  b.reset();  // A hears of B; B's own watch on A is dropped with B
  EXPECT_EQ(gLog, (std::vector<std::string>{"A told B (destroying)", "delete B"}));
  gLog.clear();
  auto c = CreateUnowned<TProbe>();
  c->SetName("C");
  a->Watch(*c);
  // The watched pointer still names C, so a notice that came in spite of the withdrawal would show
  // up in the log.
  a->RemoveFreeNotification(*c);
  c.reset();
  EXPECT_EQ(gLog, (std::vector<std::string>{"delete C"}));
}

TEST_F(ComponentTest, SiblingsHearOfAComponentFreedAlone) {
  auto root = CreateUnowned<TComponent>();
  auto& a = Create<TProbe>(*root);
  a.SetName("A");
  auto& b = Create<TProbe>(*root);
  b.SetName("B");
  b.watched = &a;  // no free notification: same owner
  a.Free();
  EXPECT_EQ(gLog, (std::vector<std::string>{"B told A (destroying)", "delete A"}));
  EXPECT_EQ(root->ComponentCount(), 1);
}

TEST_F(ComponentTest, AChildThatFreesASiblingWhileGoingIsCopedWith) {
  auto root = CreateUnowned<TComponent>();
  auto& a = Create<TProbe>(*root);
  a.SetName("A");
  auto& b = Create<TProbe>(*root);
  b.SetName("B");
  auto& g = Create<TGreedy>(*root);
  g.SetName("G");
  g.victim = &a;
  // G was added last and goes first; its destructor frees A, and B follows. The owner must not
  // hold on to positions or pointers from before a child's destructor ran, or it would free A a
  // second time.
  root.reset();
  EXPECT_EQ(gLog, (std::vector<std::string>{"delete A", "delete G", "delete B"}));
}

TEST_F(ComponentTest, ExceptionInAfterConstructionFreesTheComponent) {
  struct TFails : TProbe {
    using TProbe::TProbe;
    // The constructor has already finished when this throws, so the language does not destroy the
    // object by itself. Create has to free it, and the count of 0 shows that the owner holds no
    // leftover.
    void AfterConstruction() override { throw Exception("no"); }
  };
  auto root = CreateUnowned<TComponent>();
  EXPECT_THROW(Create<TFails>(*root), Exception);
  EXPECT_EQ(root->ComponentCount(), 0);
}

TEST_F(ComponentTest, RegistryKnowsClassNamesAndPropertiesInOrder) {
  RegisterCoreClasses();
  struct TThing : TComponent {
    using TComponent::TComponent;
    int size = 0;
    bool on = false;
    int GetSize() const { return size; }
    void SetSize(int v) { size = v; }
  };
  auto b = RegisterClass<TThing, TComponent>("TThing");
  b.Integer("Size", &TThing::GetSize, &TThing::SetSize, 3)
      .Boolean("On", [](TThing& t) { return t.on; }, [](TThing& t, bool v) { t.on = v; });
  // Registering a name again leaves the first registration as it was: "Ignored" is not among the
  // three properties below.
  RegisterClass<TThing, TComponent>("TThing").Integer("Ignored", &TThing::GetSize,
                                                      &TThing::SetSize);
  const TClassInfo* info = Classes().Find("tthing");
  ASSERT_NE(info, nullptr);
  auto props = info->AllProperties();  // the bases' first
  ASSERT_EQ(props.size(), 3u);
  EXPECT_EQ(props[0]->Name, "Tag");
  EXPECT_EQ(props[1]->Name, "Size");
  EXPECT_EQ(props[2]->Name, "On");
  auto t = CreateUnowned<TThing>();
  EXPECT_EQ(t->ClassName(), "TThing");
  EXPECT_TRUE(t->InheritsFrom("TComponent"));
  // The lookup ignores case, and the value reaches the field through the registered setter
  // SetSize.
  info->FindProperty("size")->SetOrd(*t, 42);
  EXPECT_EQ(t->size, 42);
  // Made without an owner and returned as a plain pointer, so the test has to free it.
  TComponent* made = info->CreateInstance(nullptr);
  EXPECT_EQ(made->ClassName(), "TThing");
  made->Free();
}

}  // namespace
