// The device frame's handlers of the start pages and the start configuration.
#include "frontpanel/Kaveo7Frame.h"
#include "frontpanel/Kaveo7FrameAreas.h"

namespace frontpanel {

void RegisterKaveo7FrameStartHandlers(platform::TClassBuilder<TKaveo7Frame>& frame) {
  (void)frame;
}

}  // namespace frontpanel
