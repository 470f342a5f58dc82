#pragma once
// Registers the device's data module, with its handlers, after the data module's classes.

namespace frontpanel {

void RegisterQ7ValuesModuleClasses();

}  // namespace frontpanel
