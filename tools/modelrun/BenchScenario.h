#pragma once
// The speed scenario: volume-controlled ventilation of an adult who breathes on his own.

#include <cstdint>

namespace model {
class TVentModel;
}  // namespace model

// Sets the scenario up on a model fresh from construction and leaves standby.
void SetUpBenchScenario(model::TVentModel& model);
// Runs that many 55 ms ticks.
void RunTicks(model::TVentModel& model, int64_t ticks);
// Ticks in a number of simulated seconds, rounded up.
int64_t TicksFor(double seconds);
