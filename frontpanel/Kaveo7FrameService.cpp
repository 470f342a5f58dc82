// The device frame's handlers of the alarm limits, manoeuvres, calibration and the configuration pages.
#include "frontpanel/Kaveo7Frame.h"
#include "frontpanel/Kaveo7FrameAreas.h"

namespace frontpanel {

void RegisterKaveo7FrameServiceHandlers(platform::TClassBuilder<TKaveo7Frame>& frame) {
  (void)frame;
}

}  // namespace frontpanel
