#pragma once
// The front panel's classes for the form reader, registered by explicit call at start-up.

namespace frontpanel {

// Registers the windows around the device with their handlers (and the kit's classes they
// use); calling it again does nothing.
void RegisterFrontPanelClasses();

}  // namespace frontpanel
