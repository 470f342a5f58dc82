#pragma once
// Registers the front panel's classes for the form reader (the touch controls, the device's
// data module, the patient panel, the device frame and the windows), after those of the
// folders they build on; calling it again does nothing.

namespace frontpanel {

void RegisterFrontPanelClasses();

}  // namespace frontpanel
