#pragma once
// The two alarm lamp bars of the device front, red on top and yellow at the bottom. They
// follow the model's three message sets while enabled: warnings blink the red bar, cautions
// the yellow one, advisories light the yellow bar steadily when no caution is present. A new
// lamp control is disabled; the device frame enables it in standby and ventilation. The lamp
// test (the LED's Test bit) lights both.

#include <memory>

#include "simdevice/AlarmLampState.h"
#include "simdevice/DeviceLED.h"

namespace model {
class TVentModel;
class TVentModelValueLink;
}  // namespace model

namespace simdevice {

class TAlarmLamps : public TDeviceLED {
 public:
  explicit TAlarmLamps(platform::TComponent* owner);
  ~TAlarmLamps() override;

  uint8_t LampState() const { return lamps_.LampState(); }
  int8_t PhaseCounter() const { return lamps_.PhaseCounter(); }
  uint8_t WarningCount() const { return lamps_.WarningCount(); }
  uint8_t CautionCount() const { return lamps_.CautionCount(); }
  uint8_t AdvisoryCount() const { return lamps_.AdvisoryCount(); }
  const TLampRegions& Regions() const { return regions_; }

  // Reads the counts of the three sets (only while enabled).
  void UpdateFromModel();
  void Reset();

  void SetBounds(int32_t left, int32_t top, int32_t width, int32_t height) override;
  void Tick() override;

 protected:
  void AfterConstruction() override;
  void Paint() override;
  void StateChanged(uint8_t removed, uint8_t added) override;
  void EnabledChanged() override;

 private:
  void Changed(bool changed);

  TAlarmLampState lamps_;
  TLampRegions regions_;
  model::TVentModel* model_ = nullptr;  // one of its users while the lamps live
  std::unique_ptr<model::TVentModelValueLink> advisories_, cautions_, warnings_;
};

}  // namespace simdevice
