#pragma once

namespace simdevice {

// Registers the colour, font and bitmap table entries and their collections with the
// published properties form descriptions give them. Registers the graphics classes first;
// calling it again does nothing.
void RegisterDisplayTableClasses();

}  // namespace simdevice
