#pragma once
// Registers the front panel's classes for the form reader, after the display kit's (which it
// registers first); calling it again does nothing.

namespace frontpanel {

void RegisterFrontPanelClasses();

}  // namespace frontpanel
