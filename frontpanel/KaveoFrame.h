#pragma once
// The family base of the ventilator fronts: a device frame that holds the device state and
// one of the users of the shared simulation model. The power switch reaches the device through
// IsOn and SetOn; a device's frame sets up its front for each state in StateChanged.

#include "frontpanel/DeviceState.h"
#include "simdevice/SimFrame.h"

namespace model {
class TVentModel;
}  // namespace model

namespace frontpanel {

class TKaveoFrame : public simdevice::TSimFrame {
 public:
  // Acquires the simulation model after the inherited construction.
  explicit TKaveoFrame(platform::TComponent* owner);
  // Releases the model before the inherited destruction.
  ~TKaveoFrame() override;

  virtual TDeviceState State() const { return dsOff; }
  // The only way the state changes.
  virtual void SetState(TDeviceState) {}
  bool IsOn() const { return State() != dsOff; }
  // On starts the self test, off switches the device off.
  void SetOn(bool on) { SetState(on ? dsSelfTest : dsOff); }
  // The data module calls it after loading.
  virtual void AfterValuesLoaded() {}
  // Called after a new state is stored (and once after loading with both states off).
  virtual void StateChanged(TDeviceState) {}

 protected:
  model::TVentModel& Model() const { return *model_; }

 private:
  model::TVentModel* model_ = nullptr;
};

}  // namespace frontpanel
