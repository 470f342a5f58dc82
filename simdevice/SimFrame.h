#pragma once
// The base of a device frame: the container that holds a simulated device's front with its
// screen and hardware controls. It puts the kit's five mouse cursors into the screen's slots
// 1 to 5 (hand, turn, zoom in, zoom out, not provided) and keeps the controls that want a tick
// of the device's animation clock; the device frame ticks it every 55 ms.
//
// The tick list: a control joins it at most once (TSimControl::RegisterAnimation) and leaves
// it at the first tick after its Animated went off, or at once when it is freed. A tick walks
// the entries that were listed when it began, last registered first; what a control's tick
// does to the list (another control registering, going off or being freed) is safe: a new
// entry waits for the next tick, a freed one is never ticked again, none is ticked twice.

#include <cstddef>
#include <vector>

#include "platform/ui/Frame.h"

namespace simdevice {

class TSimControl;

// The cursor slots the form descriptions name.
inline constexpr int32_t crsHand = 1;
inline constexpr int32_t crsDreh = 2;
inline constexpr int32_t crsZoomIn = 3;
inline constexpr int32_t crsZoomOut = 4;
inline constexpr int32_t crsNotImpl = 5;

class TSimFrame : public platform::TFrame {
 public:
  // Loads the cursor resources "crs_Hand", "crs_Dreh", "crs_ZoomIn", "crs_ZoomOut" and
  // "crs_NotImpl" into slots 1 to 5 (a missing one leaves its slot as it was).
  explicit TSimFrame(platform::TComponent* owner);
  ~TSimFrame() override;

  // Ticks every listed control whose Animated is on, last listed first, and drops the ones
  // whose Animated is off.
  virtual void Tick();

  // Lists the control unless it is listed; true when it was added.
  bool AddAnimated(TSimControl& control);
  // The control is going: it is never ticked again.
  void RemoveAnimated(const TSimControl& control);
  // The listed controls, in list order (none are blank outside a tick).
  size_t AnimatedCount() const;
  TSimControl* AnimatedControl(size_t index) const { return animated_.at(index); }
  bool IsAnimated(const TSimControl& control) const;

 private:
  void Compact();
  // Null entries are controls freed during a tick; they are removed when it ends.
  std::vector<TSimControl*> animated_;
  int tickDepth_ = 0;
};

// Loads the kit's five cursors into the screen's slots 1 to 5; false when one is missing.
bool LoadSimCursors();

}  // namespace simdevice
