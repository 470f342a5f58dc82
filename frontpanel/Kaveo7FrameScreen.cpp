// The device frame's handlers of the standard page, the measured values, the graphs and their menus, the screen configuration.
#include "frontpanel/Kaveo7Frame.h"
#include "frontpanel/Kaveo7FrameAreas.h"

namespace frontpanel {

void RegisterKaveo7FrameScreenHandlers(platform::TClassBuilder<TKaveo7Frame>& frame) {
  (void)frame;
}

}  // namespace frontpanel
