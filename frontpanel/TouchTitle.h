#pragma once
// The title panel of the self-test page: two white boxes with black outlines and up to five
// lines of Strings (name, motto, version, date, a fifth line) in fixed places and fonts.

#include "simdevice/SimControl.h"

namespace frontpanel {

class TTouchTitle : public simdevice::TSimControl {
 public:
  explicit TTouchTitle(platform::TComponent* owner) : TSimControl(owner) {}

 protected:
  void Paint() override;
};

}  // namespace frontpanel
