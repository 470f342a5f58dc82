/*
 * Tells the form reader about the frame base and the simulated controls, binding property names to
 * getters and setters. Each registration names the parent class, and the three steps run so that a
 * parent is registered before its descendants. Properties that several classes share come from
 * small templates, called for just those classes that publish them.
 */
#include "simdevice/SimControlsRegistration.h"

#include <string>
#include <vector>

#include "platform/core/ClassRegistry.h"
#include "simdevice/CustomSimLabel.h"
#include "simdevice/CustomSimShapes.h"
#include "simdevice/CustomSimValue.h"
#include "simdevice/SimFrame.h"
#include "simdevice/SimImage.h"
#include "simdevice/SimLabel.h"
#include "simdevice/SimListbox.h"
#include "simdevice/SimPanel.h"
#include "simdevice/SimValueDisplay.h"
#include "values/Value.h"
#include "values/ValueSet.h"

namespace simdevice {

namespace {

using platform::RegisterClass;

// A name's position is its bit number in the set, so the order has to follow
// TSimControlLayoutFlag: sclSingleLine is fifth and stands for bit 4, 0x10.
const std::vector<std::string> kLayoutNames = {"sclCenter",     "sclRight",     "sclVCenter",
                                               "sclBottom",     "sclSingleLine", "sclWordBreak",
                                               "sclGlyphLeft", "sclGlyphTop"};
// Ordered by TSimPanelBorders in the same way.
const std::vector<std::string> kBorderNames = {"sbLeft", "sbTop", "sbRight", "sbBottom"};

// The properties several classes publish, each on the class that publishes it.
template <class T>
void Border(platform::TClassBuilder<T>& b) {
  // The set travels as its raw byte: left and bottom together are 0x01 | 0x08 = 0x09.
  b.template Set<uint8_t>(
      "Border", [](T& c) { return c.Border().Bits(); },
      [](T& c, uint8_t bits) { c.SetBorder(TSimPanelBorder::FromBits(bits)); }, kBorderNames);
}
template <class T>
void Layout(platform::TClassBuilder<T>& b) {
  // TSimControl stores no layout of its own: reading derives it from the text flags and writing
  // replaces all of them, so flag bits that have no layout are lost when this property is set.
  b.template Set<uint8_t>(
      "Layout", [](T& c) { return c.Layout().Bits(); },
      [](T& c, uint8_t bits) { c.SetLayout(TSimControlLayout::FromBits(bits)); }, kLayoutNames);
}
template <class T>
void FontIndex(platform::TClassBuilder<T>& b) {
  b.Integer("FontIndex", &T::FontIndex, &T::SetFontIndex, -1);
}
template <class T>
void StringsProperty(platform::TClassBuilder<T>& b) {
  // There is only a getter, and it returns a reference, so the reader works on the control's own
  // list instead of handing over a new one.
  b.Object("Strings", [](T& c) -> platform::TStrings& { return c.Strings(); });
}
template <class T>
void ShapesProperty(platform::TClassBuilder<T>& b) {
  b.Object("Shapes", [](T& c) -> TShapes& { return c.Shapes(); });
}
template <class T>
void BmpIndex(platform::TClassBuilder<T>& b) {
  b.Integer("BmpIndex", &T::BmpIndex, &T::SetBmpIndex, -1);
}

// No properties are published here. Border and Layout exist on TSimControl, yet each descendant
// decides whether a form may set them.
void RegisterFrameAndBases() {
  RegisterClass<TSimFrame, platform::TFrame>("TSimFrame");
  RegisterClass<TSimControl, TSimGraphicControl>("TSimControl");
  RegisterClass<TCustomSimShapes, TSimControl>("TCustomSimShapes");
  RegisterClass<TCustomSimImage, TCustomSimShapes>("TCustomSimImage");
  RegisterClass<TCustomSimLabel, TSimControl>("TCustomSimLabel");
}

void RegisterImageLabelPanel() {
  auto image = RegisterClass<TSimImage, TCustomSimImage>("TSimImage");
  BmpIndex(image);
  ShapesProperty(image);
  StringsProperty(image);

  auto label = RegisterClass<TSimLabel, TCustomSimLabel>("TSimLabel");
  FontIndex(label);
  Border(label);
  Layout(label);
  StringsProperty(label);
  // Text and Strings share storage: setting Text replaces the first line of Strings and keeps the
  // others, and reading it while Strings is empty adds the caption as a line.
  label.String("Text", [](TSimLabel& l) { return l.Text(); },
               [](TSimLabel& l, const std::string& s) { l.SetText(s); })
      .Enum<platform::TAlignment>("TextHAlignment", &TSimLabel::TextHAlignment,
                                  &TSimLabel::SetTextHAlignment,
                                  {"taLeftJustify", "taRightJustify", "taCenter"})
      .Enum<TTextVAlignment>("TextVAlignment", &TSimLabel::TextVAlignment,
                             &TSimLabel::SetTextVAlignment, {"vaTop", "vaBottom", "vaCenter"})
      .Boolean("TextWordWrap", &TSimLabel::TextWordWrap, &TSimLabel::SetTextWordWrap);

  auto panel = RegisterClass<TSimPanel, TSimControl>("TSimPanel");
  Border(panel);
  FontIndex(panel);
}

void RegisterValueControls() {
  // Published on the common base, so the display and the list box below get the value properties
  // through their parent.
  RegisterClass<TCustomSimValue, TCustomSimImage>("TCustomSimValue")
      .Component<values::TValue>("Value", &TCustomSimValue::Value, &TCustomSimValue::SetValue)
      .Component<values::TCustomValueSet>("ValueSet", &TCustomSimValue::ValueSet,
                                          &TCustomSimValue::SetValueSet)
      .Integer("ValueIndex", &TCustomSimValue::ValueIndex, &TCustomSimValue::SetValueIndex)
      .Boolean("ValueVisible", &TCustomSimValue::ValueVisible, &TCustomSimValue::SetValueVisible,
               true);

  auto display = RegisterClass<TSimValueDisplay, TCustomSimValue>("TSimValueDisplay");
  BmpIndex(display);
  FontIndex(display);
  Layout(display);
  ShapesProperty(display);
  StringsProperty(display);

  // Adds no properties to those of TSimValueDisplay.
  RegisterClass<TSimListbox, TSimValueDisplay>("TSimListbox");
}

}  // namespace

void RegisterSimControlClasses() {
  RegisterFrameAndBases();
  RegisterImageLabelPanel();
  RegisterValueControls();
}

}  // namespace simdevice
