/*
 * Creates the shared alarm player on first demand and frees it again. Its device and clock come
 * from the installed factory, or from the sound card when there is none; a factory installed later
 * has no effect on a player that already exists.
 */
#include "simdevice/beeper/AlarmBeeper.h"

#include <utility>

namespace simdevice {

TAlarmBeeper* AlarmBeeper = nullptr;

namespace {
TBeeperOutputFactory gOutputFactory = nullptr;

TBeeperOutput SoundCardOutput() { return {platform::CreateSdlWaveOut(), CreateSteadyBeeperClock()}; }
}  // namespace

TBeepSequences RenderBeepSequences() {
  return {RenderBeepSequence(kBeepLow), RenderBeepSequence(kBeepMedium), RenderBeepSequence(kBeepHigh)};
}

TAlarmBeeper::TAlarmBeeper(std::unique_ptr<platform::TWaveOut> device, std::unique_ptr<TBeeperClock> clock)
    : TAlarmBeeper(std::move(device), std::move(clock), RenderBeepSequences()) {}

TAlarmBeeper::TAlarmBeeper(std::unique_ptr<platform::TWaveOut> device, std::unique_ptr<TBeeperClock> clock,
                           TBeepSequences sequences)
    : thread_(std::make_unique<TBeeperThread>(std::move(device), std::move(clock), std::move(sequences))) {}

TAlarmBeeper::~TAlarmBeeper() = default;

void SetAlarmBeeperOutputFactory(TBeeperOutputFactory factory) { gOutputFactory = factory; }

TAlarmBeeper& EnsureAlarmBeeper() {
  if (AlarmBeeper == nullptr) {
    TBeeperOutput out = gOutputFactory ? gOutputFactory() : SoundCardOutput();
    // A factory may leave the clock empty and supply just a device.
    if (!out.clock) out.clock = CreateSteadyBeeperClock();
    AlarmBeeper = new TAlarmBeeper(std::move(out.device), std::move(out.clock));
  }
  return *AlarmBeeper;
}

void FreeAlarmBeeper() {
  // The global is cleared before the delete, so it does not point to a player being destroyed. A
  // repeated call deletes null, which does nothing.
  TAlarmBeeper* beeper = std::exchange(AlarmBeeper, nullptr);
  delete beeper;
}

}  // namespace simdevice
