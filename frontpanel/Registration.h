#pragma once
// Registers the front panel's windows (the patient panel) with their handlers, so that their
// form descriptions can be read. Registers the display kit's classes first; calling it again
// does nothing.

namespace frontpanel {

void RegisterFrontPanelClasses();

}  // namespace frontpanel
