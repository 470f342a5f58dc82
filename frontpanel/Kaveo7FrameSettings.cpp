// The device frame's handlers of the settings pages and the mode keys' configuration.
#include "frontpanel/Kaveo7Frame.h"
#include "frontpanel/Kaveo7FrameAreas.h"

namespace frontpanel {

void RegisterKaveo7FrameSettingsHandlers(platform::TClassBuilder<TKaveo7Frame>& frame) {
  (void)frame;
}

}  // namespace frontpanel
