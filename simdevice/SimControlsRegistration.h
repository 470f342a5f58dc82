#pragma once
// The form reader's classes of the device frame base and the simulated controls, with their
// published properties; part of the kit's RegisterSimDeviceClasses (Registration.h), which
// registers what they build on first. Calling it again does nothing.

namespace simdevice {

void RegisterSimControlClasses();

}  // namespace simdevice
