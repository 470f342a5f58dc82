#pragma once
// The plain panel of the simulated screen: its border and its background in Color, nothing
// else. The screen uses it for backgrounds, frames and bevel lines; the graph controls and the
// self-test check list build on it.

#include "simdevice/SimControl.h"

namespace simdevice {

class TSimPanel : public TSimControl {
 public:
  explicit TSimPanel(platform::TComponent* owner) : TSimControl(owner) {}
};

}  // namespace simdevice
