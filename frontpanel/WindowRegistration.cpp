#include "frontpanel/WindowRegistration.h"

#include "frontpanel/frmKaveoMain.h"
#include "frontpanel/frmMessage.h"
#include "simdevice/Registration.h"

namespace frontpanel {

void RegisterWindowClasses() {
  simdevice::RegisterComponents();
  RegisterMessageWindow();
  RegisterKaveoMainWindow();
}

}  // namespace frontpanel
