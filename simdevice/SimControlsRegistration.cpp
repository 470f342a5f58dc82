#include "simdevice/SimControlsRegistration.h"

#include <string>
#include <vector>

#include "platform/core/ClassRegistry.h"
#include "simdevice/SimControl.h"
#include "simdevice/SimFrame.h"
#include "simdevice/SimPanel.h"

namespace simdevice {

namespace {

using platform::RegisterClass;

const std::vector<std::string> kBorderNames = {"sbLeft", "sbTop", "sbRight", "sbBottom"};

// The properties several classes publish, each on the class that publishes it.
template <class T>
void Border(platform::TClassBuilder<T>& b) {
  b.template Set<uint8_t>(
      "Border", [](T& c) { return c.Border().Bits(); },
      [](T& c, uint8_t bits) { c.SetBorder(TSimPanelBorder::FromBits(bits)); }, kBorderNames);
}
template <class T>
void FontIndex(platform::TClassBuilder<T>& b) {
  b.Integer("FontIndex", &T::FontIndex, &T::SetFontIndex, -1);
}

void RegisterFrameAndBases() {
  RegisterClass<TSimFrame, platform::TFrame>("TSimFrame");
  RegisterClass<TSimControl, TSimGraphicControl>("TSimControl");
}

void RegisterPanel() {
  auto panel = RegisterClass<TSimPanel, TSimControl>("TSimPanel");
  Border(panel);
  FontIndex(panel);
}

}  // namespace

void RegisterSimControlClasses() {
  RegisterFrameAndBases();
  RegisterPanel();
}

}  // namespace simdevice
