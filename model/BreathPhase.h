#pragma once
// The breath phases: within a breath the ventilator is always in one of them, and the phase
// decides the source pressure and the flow cap of every step (BreathPhases.cpp).

#include <cstdint>

namespace model {

enum TBreathPhase : uint8_t {
  bpIdle,             // standby: no source pressure
  bpVolumeInsp,       // volume inspiration: a flow valve behind a high source pressure
  bpMandatoryExp,     // mandatory expiration to PBase
  bpBaseline,         // spontaneous breathing at PBase
  bpPressureSupport,  // pressure support: a ramp to PEEP + PASB
  bpPressureInsp,     // pressure inspiration: a ramp to PUpper
  bpProportional,     // proportional pressure support
  bpCount,
};

}  // namespace model
