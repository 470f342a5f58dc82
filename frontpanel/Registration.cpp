#include "frontpanel/Registration.h"

#include "frontpanel/Q7ValuesModule.h"
#include "simdevice/Registration.h"

namespace frontpanel {

void RegisterFrontPanelClasses() {
  simdevice::RegisterSimDeviceClasses();
  RegisterQ7ValuesModuleClasses();
}

}  // namespace frontpanel
