#pragma once

namespace simdevice {

// Registers the controls of the device's hardware front with the published properties form
// descriptions give them. Registers the platform's control classes first; calling it again
// does nothing.
void RegisterFrontClasses();

}  // namespace simdevice
