#pragma once
// The classes of the windows around the device for the form reader, registered by explicit
// call at start-up.

namespace frontpanel {

// Registers the windows around the device with their handlers (the kit's classes they use
// come first, from RegisterFrontPanelClasses); calling it again does nothing.
void RegisterWindowClasses();

}  // namespace frontpanel
