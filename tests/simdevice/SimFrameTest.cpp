// The device frame base: the five cursors in their slots, and the tick list: registration
// only inside a frame, last registered ticked first, controls going off, freed or added while
// the list is walked.

#include <functional>
#include <vector>

#include "RegisterKaveoResources.h"
#include "platform/forms/ResourceStore.h"
#include "platform/ui/CursorFile.h"
#include "platform/ui/Screen.h"
#include "simdevice/SimControl.h"
#include "simdevice/SimFrame.h"
#include "platform/ui/Panel.h"
#include "tests/simdevice/SimControlsFixture.h"

namespace kittest {
namespace {

// A control that writes its name into the form's log at every tick and may act then.
class TTicker : public TSimControl {
 public:
  using TSimControl::TSimControl;
  std::function<void(TTicker&)> onTick;
  void Tick() override {
    for (TComponent* o = Owner(); o; o = o->Owner())
      if (auto* f = dynamic_cast<TKitForm*>(o)) {
        f->log.push_back(Name());
        break;
      }
    if (onTick) onTick(*this);
  }
};

// Three tickers in the frame (a windowed panel holds C), one on the form outside it.
constexpr const char* kFrameForm = R"(object Kit: TKitForm
  Left = 0
  Top = 0
  BorderStyle = bsNone
  ClientWidth = 320
  ClientHeight = 240
  object Frame: TSimFrame
    Left = 0
    Top = 0
    Width = 300
    Height = 200
    object A: TTicker
      Left = 0
      Top = 0
      Width = 10
      Height = 10
      Animated = True
    end
    object B: TTicker
      Left = 20
      Top = 0
      Width = 10
      Height = 10
      Animated = True
    end
    object Panel: TPanel
      Left = 40
      Top = 0
      Width = 100
      Height = 100
      object C: TTicker
        Left = 0
        Top = 0
        Width = 10
        Height = 10
        Animated = True
      end
    end
    object Quiet: TTicker
      Left = 60
      Top = 0
      Width = 10
      Height = 10
    end
  end
  object Outside: TTicker
    Left = 0
    Top = 210
    Width = 10
    Height = 10
    Animated = True
  end
end
)";

struct Frame : SimControlsTest {
  void SetUp() override {
    SimControlsTest::SetUp();
    platform::RegisterClass<TTicker, TSimControl>("TTicker")
        .Boolean("Animated", &TSimControl::Animated, &TSimControl::SetAnimated, false);
    Read(kFrameForm);
  }
  TSimFrame& F() { return Get<TSimFrame>("Frame"); }
  // A component of the frame, or of the form.
  template <class C>
  C& In(const char* name) {
    auto* c = dynamic_cast<C*>(F().FindComponent(name));
    return c ? *c : Get<C>(name);
  }
  TTicker& T(const char* name) { return In<TTicker>(name); }
  // The names ticked by one tick.
  Log Tick() {
    L().clear();
    F().Tick();
    return L();
  }
};

TEST_F(Frame, TheLastRegisteredTicksFirstAndAControlSwitchedOffLeavesAtTheNextTick) {
  EXPECT_EQ(F().AnimatedCount(), 3u);  // Outside has no frame among its parents
  EXPECT_EQ(Tick(), (Log{"C", "B", "A"}));
  T("B").SetAnimated(false);
  EXPECT_EQ(F().AnimatedCount(), 3u);  // still listed until the tick
  EXPECT_EQ(Tick(), (Log{"C", "A"}));
  EXPECT_EQ(F().AnimatedCount(), 2u);
  EXPECT_FALSE(F().IsAnimated(T("B")));
  T("B").SetAnimated(true);  // joins again, now last
  EXPECT_EQ(Tick(), (Log{"B", "C", "A"}));
}

TEST_F(Frame, RegistrationNeedsAFrameAmongTheParentsAtThatMoment) {
  TTicker& outside = T("Outside");
  EXPECT_TRUE(outside.Animated());
  outside.SetParent(&F());
  EXPECT_FALSE(F().IsAnimated(outside));  // moving in registers nothing
  outside.SetAnimated(false);
  outside.SetAnimated(true);  // switched on inside the frame: registers
  EXPECT_TRUE(F().IsAnimated(outside));
  T("Quiet").SetAnimated(true);
  T("Quiet").SetAnimated(false);
  T("Quiet").SetAnimated(true);  // on, off, on before a tick: listed once
  EXPECT_EQ(F().AnimatedCount(), 5u);
  EXPECT_EQ(Tick(), (Log{"Quiet", "Outside", "C", "B", "A"}));
}

TEST_F(Frame, AFreedControlLeavesTheList) {
  T("B").Free();
  EXPECT_EQ(F().AnimatedCount(), 2u);
  EXPECT_EQ(Tick(), (Log{"C", "A"}));
  T("C").Free();
  EXPECT_EQ(Tick(), (Log{"A"}));
}

TEST_F(Frame, ChangesDuringTheWalkTouchOnlyLaterTicks) {
  // C (ticked first) frees B and switches Quiet on: B is not ticked, Quiet waits for the
  // next tick; A still ticks.
  T("C").onTick = [this](TTicker&) {
    if (auto* b = F().FindComponent("B")) b->Free();
    T("Quiet").SetAnimated(true);
  };
  EXPECT_EQ(Tick(), (Log{"C", "A"}));
  T("C").onTick = nullptr;
  EXPECT_EQ(F().AnimatedCount(), 3u);
  EXPECT_EQ(Tick(), (Log{"Quiet", "C", "A"}));
}

TEST_F(Frame, AControlDroppedAndRegisteredAgainInOneWalkTicksOnceLater) {
  // The list is A, B, C. B is off when the walk reaches it (dropped); A, ticked after it,
  // switches B on again: B joins at the end and first ticks in the next walk, once.
  T("B").SetAnimated(false);
  T("A").onTick = [this](TTicker&) { T("B").SetAnimated(true); };
  EXPECT_EQ(Tick(), (Log{"C", "A"}));
  T("A").onTick = nullptr;
  EXPECT_EQ(F().AnimatedCount(), 3u);
  EXPECT_EQ(Tick(), (Log{"B", "C", "A"}));
}

TEST_F(Frame, AControlFreedByAnEarlierTickOfTheSameWalkIsNotTicked) {
  // C frees A (the last to tick) and itself stays; A is gone before its turn.
  T("C").onTick = [this](TTicker&) { T("A").Free(); };
  EXPECT_EQ(Tick(), (Log{"C", "B"}));
  EXPECT_EQ(F().AnimatedCount(), 2u);
}

TEST_F(Frame, AControlThatOutlivesItsFrameForgetsIt) {
  // Outside is owned by the form: moved into the frame and registered, it outlives the frame.
  TTicker& outside = T("Outside");
  outside.SetParent(&F());
  outside.SetAnimated(false);
  outside.SetAnimated(true);
  outside.SetParent(form_);
  F().Free();
  outside.SetAnimated(false);
  outside.Free();  // would reach the freed frame's list (ASan)
}

// --- the cursors -----------------------------------------------------------------------------

TEST_F(SimControlsTest, AFrameLoadsTheFiveCursorsIntoSlotsOneToFive) {
  RegisterKaveoResources();
  auto frame = CreateUnowned<TSimFrame>();
  const char* const names[] = {"crs_Hand", "crs_Dreh", "crs_ZoomIn", "crs_ZoomOut", "crs_NotImpl"};
  for (int slot = 1; slot <= 5; ++slot) {
    const THostCursorImage* image = platform::Screen().CursorImage(slot);
    ASSERT_NE(image, nullptr) << slot;
    auto bytes = Resources().Find(TResourceKind::Cursor, std::string(names[slot - 1]) + ".cur");
    ASSERT_TRUE(bytes) << names[slot - 1];
    THostCursorImage expected;
    std::string error;
    ASSERT_TRUE(DecodeCursorFile(*bytes, expected, error)) << error;
    EXPECT_EQ(image->argb, expected.argb) << slot;
    EXPECT_EQ(image->hotX, expected.hotX) << slot;
    EXPECT_EQ(image->hotY, expected.hotY) << slot;
  }
  EXPECT_EQ(platform::Screen().CursorImage(6), nullptr);
  EXPECT_TRUE(LoadSimCursors());
}

}  // namespace
}  // namespace kittest
