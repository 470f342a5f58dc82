#pragma once
// A BeginUpdate/EndUpdate bracket on a screen control that closes on every path: a handler
// that throws between the two must not leave the control unable to repaint.
//
//   TSimUpdateScope update(*this, true);   // EndUpdate(True) when the scope ends
//   if (OnClick) OnClick(this);

#include "simdevice/SimGraphicControl.h"

namespace simdevice {

class TSimUpdateScope {
 public:
  explicit TSimUpdateScope(TSimGraphicControl& control, bool force = false) : control_(control), force_(force) {
    control_.BeginUpdate();
  }
  ~TSimUpdateScope() {
    // Painting reports its own errors (the desktop shows them); nothing may leave a destructor.
    try {
      control_.EndUpdate(force_);
    } catch (...) {
    }
  }
  TSimUpdateScope(const TSimUpdateScope&) = delete;
  TSimUpdateScope& operator=(const TSimUpdateScope&) = delete;

  // Whether the closing EndUpdate repaints even when nothing asked for it.
  void SetForce(bool force) { force_ = force; }

 private:
  TSimGraphicControl& control_;
  bool force_;
};

}  // namespace simdevice
