#pragma once
// Registers the front panel's classes (the device's data module) so that form descriptions can
// create them by name. Registers the data module's classes first.

namespace frontpanel {

void RegisterFrontPanelClasses();

}  // namespace frontpanel
