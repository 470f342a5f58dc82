// The notices a control gets as messages, and what parents hand down: colour with
// ParentColor, font with ParentFont, hints with ParentShowHint, showing changes to windows.

#include <gtest/gtest.h>

#include "platform/ui/CustomControl.h"
#include "platform/ui/GraphicControl.h"
#include "tests/support/Harness.h"

namespace uitest {
namespace {

using namespace platform;
using testsupport::THarness;

// Notes each message from CM_BASE up to CM_BASE + 0xFF before Base handles it, so got lists
// notices in the order they arrive and the control still reacts as usual.
template <class Base>
class Listening : public Base {
 public:
  using Base::Base;
  std::vector<uint32_t> got;
  void WndProc(TMessage& m) override {
    if (m.Msg >= CM_BASE && m.Msg < CM_BASE + 0x100) got.push_back(m.Msg);
    Base::WndProc(m);
  }
  int Count(uint32_t msg) const { return static_cast<int>(std::count(got.begin(), got.end(), msg)); }
};

struct Notices : ::testing::Test {
  void SetUp() override {
    form = &Create<TForm>(static_cast<TComponent&>(h.App()));
    window = &Create<Listening<TCustomControl>>(static_cast<TComponent&>(*form));
    window->SetParent(form);
    child = &Create<Listening<TGraphicControl>>(static_cast<TComponent&>(*form));
    child->SetParent(window);
    h.Adopt(*form);
    // Creating, parenting and adopting the controls may send notices of their own; clearing both
    // lists last lets the tests count from zero.
    window->got.clear();
    child->got.clear();
  }
  THarness h;
  TForm* form;
  Listening<TCustomControl>* window;
  Listening<TGraphicControl>* child;
};

TEST_F(Notices, ParentColorFollowsUntilTheChildSetsItsOwn) {
  child->SetParentColor(true);
  window->SetColor(clRed);
  EXPECT_EQ(child->Color(), clRed);
  EXPECT_EQ(child->Count(CM_COLORCHANGED), 1);
  EXPECT_TRUE(child->ParentColor());
  child->SetColor(clBlue);
  EXPECT_FALSE(child->ParentColor());
  window->SetColor(clLime);
  EXPECT_EQ(child->Color(), clBlue);
  window->SetColor(clLime);  // no change, no notice
  // Red and the first lime make two; the repeated lime adds nothing.
  EXPECT_EQ(window->Count(CM_COLORCHANGED), 2);
}

TEST_F(Notices, ParentFontFollowsUntilTheChildChangesItsOwn) {
  window->Font().SetHeight(-20);
  EXPECT_EQ(child->Font().Height(), -20);
  EXPECT_TRUE(child->ParentFont());
  EXPECT_EQ(child->Count(CM_FONTCHANGED), 1);
  child->Font().SetName("Arial");
  EXPECT_FALSE(child->ParentFont());
  window->Font().SetHeight(-30);
  // Still the -20 taken from the window: changing the name cut the link but kept the height, so
  // -30 does not arrive.
  EXPECT_EQ(child->Font().Height(), -20);
}

TEST_F(Notices, VisibleEnabledAndShowingArriveAsMessages) {
  child->Hide();
  child->SetEnabled(false);
  EXPECT_EQ(child->Count(CM_VISIBLECHANGED), 1);
  EXPECT_EQ(child->Count(CM_ENABLEDCHANGED), 1);
  EXPECT_EQ(child->Count(CM_SHOWINGCHANGED), 0);  // only windows are told
  window->Hide();
  // The counts run on without clearing: hiding makes one, showing two, hiding the form three.
  EXPECT_EQ(window->Count(CM_SHOWINGCHANGED), 1);
  EXPECT_FALSE(window->Showing());
  window->Show();
  EXPECT_EQ(window->Count(CM_SHOWINGCHANGED), 2);
  form->Hide();  // the parent's change reaches the visible window below it
  EXPECT_EQ(window->Count(CM_SHOWINGCHANGED), 3);
}

TEST_F(Notices, ParentShowHintAndTextChange) {
  // The hint setting passes down two levels, form to window to child, since neither of the lower
  // two has set its own yet.
  form->SetShowHint(true);
  EXPECT_TRUE(child->ShowHint());
  child->SetShowHint(false);
  EXPECT_FALSE(child->ParentShowHint());
  EXPECT_FALSE(child->ShowHint());
  child->SetCaption("x");
  child->SetCaption("x");
  // The second identical caption is no change, so one notice stands for two calls.
  EXPECT_EQ(child->Count(CM_TEXTCHANGED), 1);
}

}  // namespace
}  // namespace uitest
