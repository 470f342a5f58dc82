#pragma once
// The touch controls of the screen with their published properties: the front panel's
// registration calls it (after the display kit's classes, which it registers first).

namespace frontpanel {

void RegisterTouchClasses();

}  // namespace frontpanel
