#include "frontpanel/Registration.h"

#include "frontpanel/PatientPanel.h"
#include "simdevice/Registration.h"

namespace frontpanel {

void RegisterFrontPanelClasses() {
  simdevice::RegisterSimDeviceClasses();
  RegisterPatientPanelClasses();
}

}  // namespace frontpanel
