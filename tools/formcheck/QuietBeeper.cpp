// formcheck builds the device frame, whose first alarm value makes the alarm-tone player:
// it plays into a recorder here, never on the host's sound card.
#include "QuietBeeper.h"

#include <memory>

#include "platform/audio/RecorderWaveOut.h"

namespace formcheck {

simdevice::TBeeperOutput QuietBeeper() {
  return {std::make_unique<platform::TRecorderWaveOut>(), nullptr};
}

}  // namespace formcheck
