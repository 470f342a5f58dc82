#include "frontpanel/Registration.h"

#include "frontpanel/frmKaveoMain.h"
#include "frontpanel/frmMessage.h"
#include "simdevice/Registration.h"

namespace frontpanel {

void RegisterFrontPanelClasses() {
  simdevice::RegisterComponents();
  RegisterMessageWindow();
  RegisterKaveoMainWindow();
}

}  // namespace frontpanel
