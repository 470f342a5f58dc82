#pragma once
// Registers the data layer's value classes and their published properties, so that form
// descriptions can create them by name. Registers the value framework's classes first.

namespace ventdata {

void RegisterVentDataClasses();

}  // namespace ventdata
