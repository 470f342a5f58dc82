/*
 * Registers the window classes, with the base main window ahead of the one derived from it.
 */
#include "frontpanel/WindowRegistration.h"

#include "frontpanel/frmKaveo7Main.h"
#include "frontpanel/frmKaveoMain.h"
#include "frontpanel/frmMessage.h"

namespace frontpanel {

void RegisterWindowClasses() {
  RegisterMessageWindow();
  RegisterKaveoMainWindow();
  RegisterKaveo7MainWindow();
}

}  // namespace frontpanel
