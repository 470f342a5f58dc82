#pragma once
// Registers the display kit's classes (page managers, pages, memberships, screen controls,
// the tables, the shapes) and their published properties, so that form descriptions build screens.
// Registers the platform's controls and the value framework first; calling it again does
// nothing.

namespace simdevice {

void RegisterSimDeviceClasses();

}  // namespace simdevice
