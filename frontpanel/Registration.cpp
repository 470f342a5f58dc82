#include "frontpanel/Registration.h"

#include "frontpanel/WindowRegistration.h"
#include "simdevice/Registration.h"

namespace frontpanel {

void RegisterFrontPanelClasses() {
  simdevice::RegisterSimDeviceClasses();
  RegisterWindowClasses();
}

}  // namespace frontpanel
