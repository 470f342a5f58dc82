#pragma once
// Registers the front panel's classes for the form reader: the device frames with their
// handlers and the device's data module, after the classes of the folders below them.

namespace frontpanel {

void RegisterFrontPanelClasses();

}  // namespace frontpanel
