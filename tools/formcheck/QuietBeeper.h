#pragma once
// Where formcheck's alarm-tone player plays: a recorder, never the sound card.

#include "simdevice/beeper/AlarmBeeper.h"

namespace formcheck {

simdevice::TBeeperOutput QuietBeeper();

}  // namespace formcheck
