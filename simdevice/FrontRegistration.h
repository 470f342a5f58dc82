#pragma once

namespace simdevice {

// Registers the controls of the device's hardware front with the published properties form
// descriptions give them. Part of RegisterSimDeviceClasses (Registration.h), after the kit's
// control base; calling it again does nothing.
void RegisterFrontClasses();

}  // namespace simdevice
