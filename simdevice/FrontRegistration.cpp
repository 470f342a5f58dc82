/*
 * Describes the controls of the device front to the class registry, naming for each its base
 * class, its properties and its events. TDeviceLED is registered ahead of the lamps and keys that
 * name it as their base.
 */
#include "simdevice/FrontRegistration.h"

#include <string>

#include "platform/core/ClassRegistry.h"
#include "simdevice/AlarmLamps.h"
#include "simdevice/DeviceLED.h"
#include "simdevice/HardKey.h"
#include "simdevice/Knob.h"
#include "simdevice/PowerSwitch.h"
#include "values/Value.h"

namespace simdevice {

void RegisterFrontClasses() {
  using platform::RegisterClass;
  RegisterClass<TDeviceLED, TSimControl>("TDeviceLED");
  RegisterClass<TAlarmLamps, TDeviceLED>("TAlarmLamps");
  // Bitmap is the key's own object, handed out by reference and changed in place, whereas Value is
  // set as a pointer to a component.
  RegisterClass<THardKey, TDeviceLED>("THardKey")
      .Enum<THardKeyAction>("Action", &THardKey::Action, &THardKey::SetAction, HardKeyActionNames())
      .Integer("ControlValue", &THardKey::ControlValue, &THardKey::SetControlValue, 0)
      .Object("Bitmap", [](THardKey& k) -> platform::TBitmap& { return k.Bitmap(); })
      .Boolean("LED", &THardKey::LED, &THardKey::SetLED, false)
      .Component<values::TValue>("Value", &THardKey::Value, &THardKey::SetValue)
      .Event("OnRelease", &THardKey::OnRelease);
  RegisterClass<TKnob, TSimControl>("TKnob")
      .Event("OnEvent", &TKnob::OnEvent)
      .Event("OnRButton", &TKnob::OnRButton);
  auto powerSwitch = RegisterClass<TKaveoPowerSwitch, TSimGraphicControl>("TKaveoPowerSwitch")
                         .Boolean("Down", &TKaveoPowerSwitch::Down, &TKaveoPowerSwitch::SetDown, false);
  // Names count from 1 and frames from 0, so "Graphic1" reaches Graphic(0). The index is captured
  // by value because the accessor is called after the loop has ended.
  for (int32_t i = 0; i < TKaveoPowerSwitch::kFrames; ++i)
    powerSwitch.Object("Graphic" + std::to_string(i + 1),
                       [i](TKaveoPowerSwitch& s) -> platform::TJPEGImage& { return s.Graphic(i); });
}

}  // namespace simdevice
