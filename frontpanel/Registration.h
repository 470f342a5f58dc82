#pragma once
// Registers the front panel's classes for the form reader, after the display kit's and the
// data module's (which it registers first): the touch controls, the device's data module;
// calling it again does nothing.

namespace frontpanel {

void RegisterFrontPanelClasses();

}  // namespace frontpanel
