#pragma once
// The rich-text label of the simulated screen: border and background as every simulated
// control, then Text (the first line of Strings) drawn as mark-up with the control's Font over
// the whole client area with TextFlags. The label passes no look-ups, so the mark-up's own
// defaults apply to font names, colours and bitmaps.

#include "simdevice/SimControl.h"

namespace simdevice {

class TCustomSimLabel : public TSimControl {
 public:
  explicit TCustomSimLabel(platform::TComponent* owner) : TSimControl(owner) {}

 protected:
  void Paint() override;
};

}  // namespace simdevice
