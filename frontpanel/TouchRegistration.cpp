/*
 * Enters the panel's control classes in the class registry, each under its name with its parent
 * class and its own named properties. RegisterTouchClasses is the one entry point; it runs the
 * display kit's registration and then four groups, ordered so that a parent defined here is
 * entered before its descendants. The name lists at the top translate the bits of set properties
 * into identifiers.
 */
#include "frontpanel/TouchRegistration.h"

#include <string>
#include <vector>

#include "frontpanel/Q7Button_Mode.h"
#include "frontpanel/Q7CustomPoti.h"
#include "frontpanel/Q7Slider.h"
#include "frontpanel/TSListBox.h"
#include "frontpanel/TouchAlarmBut.h"
#include "frontpanel/TouchButton.h"
#include "frontpanel/TouchCheckList.h"
#include "frontpanel/TouchClock.h"
#include "frontpanel/TouchCode.h"
#include "frontpanel/TouchKonfButton.h"
#include "frontpanel/TouchLogBuch.h"
#include "frontpanel/TouchMesswertAG.h"
#include "frontpanel/TouchMesswertG.h"
#include "frontpanel/TouchMesswertK.h"
#include "frontpanel/TouchPoti.h"
#include "frontpanel/TouchStandBy.h"
#include "frontpanel/TouchTableValue.h"
#include "frontpanel/TouchTitle.h"
#include "frontpanel/TouchTitle2.h"
#include "frontpanel/TouchValueBut.h"
#include "platform/core/ClassRegistry.h"
#include "simdevice/Registration.h"
#include "simdevice/SimControlLayout.h"
#include "simdevice/SimPanel.h"
#include "values/Value.h"

namespace frontpanel {

namespace {

using platform::RegisterClass;
using simdevice::TSimGraphicControl;

// The identifiers of the display kit's layout and border sets, in member order.
const std::vector<std::string> kLayoutNames = {"sclCenter",     "sclRight",     "sclVCenter",   "sclBottom",
                                               "sclSingleLine", "sclWordBreak", "sclGlyphLeft", "sclGlyphTop"};
// Position decides the meaning: bits 0x9 stand for sbLeft and sbBottom. Inserting a name in the
// middle would shift those after it.
const std::vector<std::string> kBorderNames = {"sbLeft", "sbTop", "sbRight", "sbBottom"};
// The key styles' identifiers in member order (bit n = name n).
const std::vector<std::string> kStyleNames = {"q7sAllowAllUp", "q7sPoti",     "q7sValueDisplay", "q7sValueSymbolDisplay",
                                              "q7sValueVisible", "q7sLED",    "q7sPEEPPlus",     "q7sNavOnly",
                                              "q7sStringsDisplay", "q7sPotiList"};

// Shared by the classes that offer their text lines as a property. The builder comes in by
// reference, so callers keep it in a named variable instead of passing the temporary that
// RegisterClass returns.
template <class T>
void StringsProperty(platform::TClassBuilder<T>& b) {
  // The getter returns a reference to the control's own list and there is no setter: the lines are
  // filled in place, never exchanged for another object.
  b.Object("Strings", [](T& c) -> platform::TStrings& { return c.Strings(); });
}

// Registers the key base class and the button family. What is entered for TQ7CustomButton is not
// repeated further down, since the descendants name it as their parent.
void RegisterKeys() {
  auto key = RegisterClass<TQ7CustomButton, simdevice::TCustomSimValue>("TQ7CustomButton");
  // The last argument is the property's default. It should agree with the value a new control
  // starts with; -1 serves for indexes, where 0 is a usable number.
  key.Integer("ControlValue", &TQ7CustomButton::ControlValue, &TQ7CustomButton::SetControlValue, 0)
      .Integer("FontIndex", &TQ7CustomButton::FontIndex, &TQ7CustomButton::SetFontIndex, -1)
      .Integer("Level", &TQ7CustomButton::Level, &TQ7CustomButton::SetLevel, 0)
      .Event("OnGetLEDState", &TQ7CustomButton::OnGetLEDState)
      .Integer("SimulationHint", &TQ7CustomButton::SimulationHint, &TQ7CustomButton::SetSimulationHint, 0);
  StringsProperty(key);
  // Ten style names need more than eight bits, hence uint16_t. Bits 0x21, for example, are bits 0
  // and 5: q7sAllowAllUp and q7sLED.
  key.Set<uint16_t>(
         "Styles", [](TQ7CustomButton& k) { return k.Styles().Bits(); },
         [](TQ7CustomButton& k, uint16_t bits) { k.SetStyles(TQ7ButtonStyles::FromBits(bits)); },
         kStyleNames)
      .Integer("TargetPageIndex", &TSimGraphicControl::TargetPageIndex, &TSimGraphicControl::SetTargetPageIndex, -1);

  // The eight layout names exactly fill the uint8_t used for Layout; a ninth would need a wider
  // type here and in both lambdas.
  RegisterClass<TTouchButton, TQ7CustomButton>("TTouchButton")
      .Integer("GlyphUp", &TTouchButton::GlyphUp, &TTouchButton::SetGlyphUp, -1)
      .Integer("GlyphDown", &TTouchButton::GlyphDown, &TTouchButton::SetGlyphDown, -1)
      .Integer("GlyphDisabled", &TTouchButton::GlyphDisabled, &TTouchButton::SetGlyphDisabled, -1)
      .Set<uint8_t>(
          "Layout", [](TTouchButton& k) { return k.Layout().Bits(); },
          [](TTouchButton& k, uint8_t bits) { k.SetLayout(simdevice::TSimControlLayout::FromBits(bits)); },
          kLayoutNames)
      .String("Text", [](TTouchButton& k) { return k.Text(); },
              [](TTouchButton& k, const std::string& s) { k.SetText(s); });
  // ConfValue refers to another component, a value, rather than holding plain data.
  RegisterClass<TQ7Button_Mode, TTouchButton>("TQ7Button_Mode")
      .Component<values::TValue>("ConfValue", &TQ7Button_Mode::ConfValue, &TQ7Button_Mode::SetConfValue);
  // These three add no properties; they are entered so that their names and parent are known.
  RegisterClass<TTouchKonfButton, TTouchButton>("TTouchKonfButton");
  RegisterClass<TTouchAlarmBut, TTouchButton>("TTouchAlarmBut");
  RegisterClass<TTouchValueBut, TTouchButton>("TTouchValueBut");
}

// Relies on RegisterKeys having run, because TQ7CustomPoti and TTouchCode name TQ7CustomButton as
// their parent.
void RegisterRotaryControls() {
  RegisterClass<TQ7CustomPoti, TQ7CustomButton>("TQ7CustomPoti");
  RegisterClass<TTouchPoti, TQ7CustomPoti>("TTouchPoti");
  RegisterClass<TQ7Slider, simdevice::TCustomSimValue>("TQ7Slider");
  // Setting the property goes through SetAccessCode, so a code that cannot be typed is replaced
  // here as well.
  RegisterClass<TTouchCode, TQ7CustomButton>("TTouchCode")
      .Integer("AccessCode", &TTouchCode::AccessCode, &TTouchCode::SetAccessCode, kDefaultAccessCode);
}

// The title, standby and check list classes each get their own Strings entry, as their registered
// parents are general display-kit classes.
void RegisterDisplays() {
  auto title = RegisterClass<TTouchTitle, simdevice::TSimControl>("TTouchTitle");
  StringsProperty(title);
  auto title2 = RegisterClass<TTouchTitle2, simdevice::TSimControl>("TTouchTitle2");
  StringsProperty(title2);
  auto standby = RegisterClass<TTouchStandBy, simdevice::TSimControl>("TTouchStandBy");
  StringsProperty(standby);
  // The swept angle is no property, so a newly made clock starts from count 0.
  RegisterClass<TTouchClock, simdevice::TSimControl>("TTouchClock");
  auto checks = RegisterClass<TTouchCheckList, simdevice::TSimPanel>("TTouchCheckList");
  StringsProperty(checks);
  RegisterClass<TTouchLogBuch, simdevice::TSimListbox>("TTouchLogBuch");
  RegisterClass<TTSListBox, simdevice::TSimListbox>("TTSListBox");
}

void RegisterTiles() {
  // FontIndex and Border are entered once for the tile family. Of the sizes G, K and AG, K alone
  // draws its value with FontIndex; the other two use fixed table fonts.
  RegisterClass<TTouchMesswert, simdevice::TCustomSimValue>("TTouchMesswert")
      .Integer("FontIndex", &TTouchMesswert::FontIndex, &TTouchMesswert::SetFontIndex, -1)
      .Set<uint8_t>(
          "Border", [](TTouchMesswert& t) { return t.Border().Bits(); },
          [](TTouchMesswert& t, uint8_t bits) { t.SetBorder(simdevice::TSimPanelBorder::FromBits(bits)); },
          kBorderNames);
  RegisterClass<TTouchMesswertG, TTouchMesswert>("TTouchMesswertG");
  RegisterClass<TTouchMesswertK, TTouchMesswert>("TTouchMesswertK");
  RegisterClass<TTouchMesswertAG, TTouchMesswert>("TTouchMesswertAG");
  RegisterClass<TTouchTableValue, TTouchMesswert>("TTouchTableValue");
}

}  // namespace

void RegisterTouchClasses() {
  // Comes first because the groups below name display-kit classes such as TCustomSimValue and
  // TSimControl as parents.
  simdevice::RegisterSimDeviceClasses();
  RegisterKeys();
  RegisterRotaryControls();
  RegisterDisplays();
  RegisterTiles();
}

}  // namespace frontpanel
