#include "frontpanel/WindowRegistration.h"

#include "frontpanel/frmKaveoMain.h"
#include "frontpanel/frmMessage.h"

namespace frontpanel {

void RegisterWindowClasses() {
  RegisterMessageWindow();
  RegisterKaveoMainWindow();
}

}  // namespace frontpanel
