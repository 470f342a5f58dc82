#include "frontpanel/Registration.h"

#include "frontpanel/TouchRegistration.h"

namespace frontpanel {

void RegisterFrontPanelClasses() { RegisterTouchClasses(); }

}  // namespace frontpanel
