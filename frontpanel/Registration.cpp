#include "frontpanel/Registration.h"

#include "frontpanel/Q7ValuesRegistration.h"
#include "frontpanel/TouchRegistration.h"

namespace frontpanel {

void RegisterFrontPanelClasses() {
  RegisterTouchClasses();
  RegisterQ7ValuesModuleClasses();
}

}  // namespace frontpanel
