#pragma once
// The front panel's classes for the form reader, registered by explicit call at start-up.

namespace frontpanel {

// Registers the front panel's classes (after those of the folders it builds on); calling it
// again does nothing.
void RegisterFrontPanelClasses();

}  // namespace frontpanel
