#pragma once
// Registers the classes of platform/ui (and the core, loop and graphics classes they build on)
// with the class registry, with their published properties. Called at start-up and by tests;
// calling it again does nothing.

namespace platform {

void RegisterUiClasses();

}  // namespace platform
