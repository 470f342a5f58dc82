#pragma once
// The self-test check list: the lines of Strings in columns of nine rows, each with the
// check-mark bitmap (26) at its right, under a header line and between column rules.

#include "simdevice/SimPanel.h"

namespace frontpanel {

class TTouchCheckList : public simdevice::TSimPanel {
 public:
  explicit TTouchCheckList(platform::TComponent* owner) : TSimPanel(owner) {}

  // The rectangle of line I (from 0).
  static platform::TRect LineRect(int index);

 protected:
  void Paint() override;
};

}  // namespace frontpanel
