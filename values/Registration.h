#pragma once
// Registers the value classes and their published properties with the class registry, so
// that form descriptions can create values, sets, links and notifiers by name.

namespace values {

void RegisterValuesClasses();

}  // namespace values
