#pragma once
// Registers the touch controls of the screen with their published properties for the form
// reader (after the display kit's classes, which it registers first).

namespace frontpanel {

void RegisterTouchClasses();

}  // namespace frontpanel
