#pragma once
// Registers the classes of platform/ui (and the core and loop classes they build on) with the
// class registry, with their published properties. Called once at start-up and by tests.

namespace platform {

void RegisterUiClasses();

}  // namespace platform
