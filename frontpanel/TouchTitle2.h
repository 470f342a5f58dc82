#pragma once
// The header of the start pages: the device name large, two smaller lines below it.

#include "simdevice/SimControl.h"

namespace frontpanel {

class TTouchTitle2 : public simdevice::TSimControl {
 public:
  explicit TTouchTitle2(platform::TComponent* owner) : TSimControl(owner) {}

 protected:
  void Paint() override;
};

}  // namespace frontpanel
