#include "frontpanel/Registration.h"

#include "frontpanel/Q7ValuesRegistration.h"
#include "frontpanel/TouchRegistration.h"
#include "frontpanel/WindowRegistration.h"

namespace frontpanel {

void RegisterFrontPanelClasses() {
  RegisterTouchClasses();  // with the display kit's classes first
  RegisterQ7ValuesModuleClasses();
  RegisterWindowClasses();
}

}  // namespace frontpanel
