#pragma once
// The registration and start-up calls of every folder that exists in this build (generated
// into Registrations.cpp by CMake).

namespace formcheck {

void RegisterEverything();
void FreeEverything();

}  // namespace formcheck
