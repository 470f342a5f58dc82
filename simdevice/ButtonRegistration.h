#pragma once

namespace simdevice {

// Registers the image, radio, repeat and spin buttons and the spin label with the published
// properties form descriptions give them. Part of RegisterSimDeviceClasses (Registration.h);
// registers the platform's control classes first; calling it again does nothing.
void RegisterButtonClasses();

}  // namespace simdevice
