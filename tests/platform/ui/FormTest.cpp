// Forms as windows: the main form fills the host window and may grow to the screen; other
// forms are children drawn on top; a caption strip drags its form.

#include <gtest/gtest.h>

#include "platform/ui/Panel.h"
#include "tests/platform/ui/Recording.h"
#include "tests/support/Harness.h"

namespace uitest {
namespace {

using namespace platform;
using testsupport::THarness;

TEST(Forms, MainFormCentredOnALargerScreenThenFilledToIt) {
  THarness h(1280, 1024);
  RecForm& form = Create<RecForm>(static_cast<TComponent&>(h.App()), nullptr);
  form.SetBounds(0, 0, 1024, 768);
  form.SetPosition(TPosition::poScreenCenter);
  form.SetColor(clWhite);
  h.Adopt(form);
  int32_t x, y, w, hgt;
  h.Host().WindowBounds(x, y, w, hgt);
  EXPECT_EQ((std::vector<int32_t>{x, y, w, hgt}), (std::vector<int32_t>{128, 128, 1024, 768}));
  EXPECT_TRUE(h.Host().Visible());  // the window shows with its main form
  form.Hide();
  h.Turn();
  EXPECT_FALSE(h.Host().Visible());
  form.Show();
  h.Turn();
  // What the main window does on a larger screen: take it whole, layout moved to the middle.
  TPanel& panel = Create<TPanel>(static_cast<TComponent&>(form));
  panel.SetBounds(0, 0, 100, 50);
  panel.SetParent(&form);
  panel.SetBevelOuter(TPanelBevel::bvNone);
  panel.SetColor(clRed);
  form.SetBounds(0, 0, 1280, 1024);
  panel.SetLeft(panel.Left() + 128);
  panel.SetTop(panel.Top() + 128);
  h.Turn();
  h.Host().WindowBounds(x, y, w, hgt);
  EXPECT_EQ((std::vector<int32_t>{x, y, w, hgt}), (std::vector<int32_t>{0, 0, 1280, 1024}));
  EXPECT_EQ(h.Host().FrameWidth(), 1280);
  EXPECT_EQ(h.Pixel(128, 128), clRed);
  EXPECT_EQ(h.Pixel(127, 127), clWhite);
  EXPECT_EQ(panel.ClientToScreen(TPoint{0, 0}), (TPoint{128, 128}));
}

// A child form whose top strip is its caption.
class Dialog : public RecForm {
 public:
  using RecForm::RecForm;
  void WndProc(TMessage& m) override {
    if (m.Msg == WM_NCHITTEST) {
      const TPoint p = ScreenToClient(LParamToPoint(m.LParam));
      m.Result = p.Y < 20 && p.X < ClientWidth() - 22 ? HTCAPTION : HTCLIENT;
      return;
    }
    RecForm::WndProc(m);
  }
};

TEST(Forms, ChildFormDrawnOnTopTakesInputAndDragsByItsCaption) {
  THarness h;
  Log log;
  RecForm& main = Create<RecForm>(static_cast<TComponent&>(h.App()), nullptr);
  main.SetBounds(0, 0, 400, 300);
  main.SetColor(clWhite);
  RecGraphic& behind = Create<RecGraphic>(static_cast<TComponent&>(main), &log);
  behind.SetName("Behind");
  behind.SetBounds(0, 0, 400, 300);
  behind.SetParent(&main);
  Dialog& dialog = Create<Dialog>(static_cast<TComponent&>(main), &log);
  dialog.SetName("Dialog");
  dialog.SetBounds(100, 100, 120, 80);
  dialog.SetColor(clBlue);
  dialog.SetParent(&main);
  h.Adopt(main);
  EXPECT_FALSE(dialog.Visible());  // forms start hidden
  h.Click(150, 150);
  EXPECT_EQ(log.back(), "Behind:upL(150,150)");
  log.clear();
  dialog.ShowForm();
  h.Turn();
  EXPECT_EQ(h.Pixel(150, 150), clBlue);
  EXPECT_EQ(log, (Log{"Behind:leave", "Dialog:enter"}));  // the pointer is now over it
  log.clear();
  h.Click(150, 150);
  EXPECT_EQ(log, (Log{"Dialog:downL(50,50)", "Dialog:click", "Dialog:upL(50,50)"}));
  // Drag by the caption strip: no press reaches the form, it moves with the pointer.
  log.clear();
  h.MoveTo(110, 105);
  h.Press(110, 105);
  h.MoveTo(140, 115);
  h.Release(140, 115);
  EXPECT_EQ(dialog.Left(), 130);
  EXPECT_EQ(dialog.Top(), 110);
  for (const std::string& s : log) EXPECT_EQ(s.find("Dialog:down"), std::string::npos) << s;
  h.Turn();
  EXPECT_EQ(h.Pixel(135, 115), clBlue);
  EXPECT_EQ(h.Pixel(105, 105), clWhite);
}

TEST(Forms, ShowingAChildFormBringsItInFrontOfItsSiblings) {
  THarness h;
  TForm& main = Create<TForm>(static_cast<TComponent&>(h.App()));
  main.SetBounds(0, 0, 100, 100);
  TForm& first = Create<TForm>(static_cast<TComponent&>(main));
  TForm& second = Create<TForm>(static_cast<TComponent&>(main));
  for (TForm* f : {&first, &second}) {
    f->SetBounds(10, 10, 50, 50);
    f->SetParent(&main);
  }
  first.SetColor(clRed);
  second.SetColor(clBlue);
  h.Adopt(main);
  second.Show();
  first.Show();
  h.Turn();
  EXPECT_EQ(h.Pixel(30, 30), clRed);
  second.Show();  // already visible: still comes to the front
  h.Turn();
  EXPECT_EQ(h.Pixel(30, 30), clBlue);
  second.SendToBack();
  h.Turn();
  EXPECT_EQ(h.Pixel(30, 30), clRed);
}

TEST(Forms, OnCreateRunsOnceAfterConstructionAndShowHideFire) {
  THarness h;
  struct Counting : RecForm {
    using RecForm::RecForm;
    int created = 0;
    void DoCreate() override { ++created; }
  };
  Counting& form = Create<Counting>(static_cast<TComponent&>(h.App()), nullptr);
  EXPECT_EQ(form.created, 1);
  std::vector<std::string> log;
  form.OnShow = [&](TObject*) { log.push_back("show"); };
  form.OnHide = [&](TObject*) { log.push_back("hide"); };
  h.Adopt(form);
  form.Hide();
  EXPECT_EQ(log, (std::vector<std::string>{"show", "hide"}));
}

}  // namespace
}  // namespace uitest
