// formcheck builds the device frame, whose first alarm value makes the alarm-tone player:
// it plays into a recorder here, never on the host's sound card.
#include "platform/audio/RecorderWaveOut.h"
#include "simdevice/beeper/AlarmBeeper.h"

#include <memory>

namespace formcheck {

void QuietBeeper() {
  simdevice::SetAlarmBeeperOutputFactory([]() -> simdevice::TBeeperOutput {
    return {std::make_unique<platform::RecorderWaveOut>(), nullptr};
  });
}

}  // namespace formcheck
