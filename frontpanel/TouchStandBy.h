#pragma once
// The header of the standby page: an outlined frame with a yellow box across its top edge that
// holds the first line ("Standby"), and two lines in the frame below it.

#include "simdevice/SimControl.h"

namespace frontpanel {

class TTouchStandBy : public simdevice::TSimControl {
 public:
  explicit TTouchStandBy(platform::TComponent* owner) : TSimControl(owner) {}

 protected:
  void Paint() override;
};

}  // namespace frontpanel
