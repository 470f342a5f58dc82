/*
 * Runs the registration functions of the panel's parts in a fixed order, from the simulated device
 * up to the windows; a new part goes after those it builds on.
 */
#include "frontpanel/Registration.h"

#include "frontpanel/Kaveo7Frame.h"
#include "frontpanel/PatientPanel.h"
#include "frontpanel/Q7ValuesRegistration.h"
#include "frontpanel/TouchRegistration.h"
#include "frontpanel/WindowRegistration.h"
#include "simdevice/Registration.h"

namespace frontpanel {

void RegisterFrontPanelClasses() {
  simdevice::RegisterSimDeviceClasses();
  RegisterTouchClasses();
  RegisterQ7ValuesModuleClasses();
  RegisterPatientPanelClasses();
  RegisterKaveo7FrameClasses();
  RegisterWindowClasses();
}

}  // namespace frontpanel
