/*
 * Wraps a control class so that its mouse events, clicks and paints can be checked afterwards. The
 * mouse overrides first write a line such as "B:downL(5,5)" to the log and then call Base, so a
 * line stands before whatever Base sets off; moves are written only when logMoves is set. Controls
 * that share one log give a single ordered record across them. Paints are counted instead of
 * logged, and can be given a fill and a callback.
 */
#pragma once
// Small controls that write what happens to them into a shared log, for the routing and
// painting tests.

#include <string>
#include <vector>

#include "platform/gfx/Canvas.h"
#include "platform/ui/CustomControl.h"
#include "platform/ui/Form.h"
#include "platform/ui/GraphicControl.h"

namespace uitest {

using Log = std::vector<std::string>;

template <class Base>
class Recording : public Base {
 public:
  Recording(platform::TComponent* owner, Log* log = nullptr) : Base(owner), log_(log) {}
  void SetLog(Log* log) { log_ = log; }
  int paints = 0;
  platform::TColor fill = platform::clNone;  // painted over the whole client when set

 protected:
  void Note(const std::string& what) {
    // A null log drops the note; a given log is not owned and must outlive the control.
    if (log_) log_->push_back(this->Name() + ":" + what);
  }
  static std::string Button(platform::TMouseButton b) {
    return b == platform::TMouseButton::mbLeft ? "L" : b == platform::TMouseButton::mbRight ? "R" : "M";
  }
  void MouseDown(platform::TMouseButton b, platform::TShiftState s, int32_t x, int32_t y) override {
    // A press flagged as double adds a 2, as in downL2(11,11).
    Note("down" + Button(b) + (s & platform::ssDouble ? "2" : "") + "(" + std::to_string(x) + "," +
         std::to_string(y) + ")");
    Base::MouseDown(b, s, x, y);
  }
  void MouseUp(platform::TMouseButton b, platform::TShiftState s, int32_t x, int32_t y) override {
    Note("up" + Button(b) + "(" + std::to_string(x) + "," + std::to_string(y) + ")");
    Base::MouseUp(b, s, x, y);
  }
  void MouseMove(platform::TShiftState s, int32_t x, int32_t y) override {
    if (logMoves) Note("move(" + std::to_string(x) + "," + std::to_string(y) + ")");
    Base::MouseMove(s, x, y);
  }
  void MouseEnter() override {
    Note("enter");
    Base::MouseEnter();
  }
  void MouseLeave() override {
    Note("leave");
    Base::MouseLeave();
  }
  void Click() override {
    Note("click");
    Base::Click();
  }
  void DblClick() override {
    Note("dblclick");
    Base::DblClick();
  }
  void Paint() override {
    // Counted first, so a callback that throws still leaves its paint on record. Base::Paint is
    // not called.
    ++paints;
    if (fill != platform::clNone) {
      auto& c = this->Canvas();
      c.Brush.Style = platform::TBrushStyle::bsSolid;
      c.Brush.Color = fill;
      c.FillRect(this->ClientRect());
    }
    if (onPaint) onPaint();
  }

 public:
  bool logMoves = false;
  std::function<void()> onPaint;

 private:
  Log* log_;
};

using RecGraphic = Recording<platform::TGraphicControl>;
using RecWindow = Recording<platform::TCustomControl>;
using RecForm = Recording<platform::TForm>;

}  // namespace uitest
