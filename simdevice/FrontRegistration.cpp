#include "simdevice/FrontRegistration.h"

#include <string>

#include "platform/core/ClassRegistry.h"
#include "platform/ui/Registration.h"
#include "simdevice/PowerSwitch.h"

namespace simdevice {

void RegisterFrontClasses() {
  platform::RegisterUiClasses();
  auto powerSwitch = platform::RegisterClass<TKaveoPowerSwitch, platform::TGraphicControl>("TKaveoPowerSwitch")
                         .Boolean("Down", &TKaveoPowerSwitch::Down, &TKaveoPowerSwitch::SetDown, false);
  for (int32_t i = 0; i < TKaveoPowerSwitch::kFrames; ++i)
    powerSwitch.Object("Graphic" + std::to_string(i + 1),
                       [i](TKaveoPowerSwitch& s) -> platform::TJPEGImage& { return s.Graphic(i); });
}

}  // namespace simdevice
