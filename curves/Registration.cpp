/*
 * Describes the graph classes and the curve control to the class registry: their names, parent
 * classes and published properties with accessors. The classes here use types of the display kit
 * and the data layer as parents and property types, so RegisterCurvesClasses registers those two
 * groups first, then the graphs, then the control.
 */
#include "curves/Registration.h"

#include "curves/TrendGraph.h"
#include "curves/VentCurve.h"
#include "curves/VentCurveControl.h"
#include "curves/VentLoop.h"
#include "platform/core/ClassRegistry.h"
#include "platform/gfx/Color.h"
#include "simdevice/Registration.h"
#include "values/StringsValue.h"
#include "ventdata/Registration.h"
#include "ventdata/TrendStoreValue.h"
#include "ventdata/VentScaleRefValue.h"

namespace curves {

namespace {

using platform::ColorIdentToInt;
using platform::RegisterClass;

// Order matters: the Set property below receives this list without bit numbers, so only its
// position ties a name to an option.
const std::vector<std::string> kOptionNames = {"gvoHideXScale", "gvoHideXLabel", "gvoHideZeroLine", "gvoKaveoMX",
                                               "gvoNoReference", "gvoNoCaption", "gvoKaveo7", "gvoNoFreeze"};

void RegisterGraphs() {
  // Parents come before descendants: TGraphLiveValue and TCustomTrendGraph name this class as
  // their parent, and the concrete graphs follow those. Keep that order when adding a class.
  RegisterClass<TGraphValue, simdevice::TSimPanel>("TGraphValue")
      .Integer("Color", &TGraphValue::Color, &TGraphValue::SetColor, platform::clWhite, &ColorIdentToInt)
      .Integer("CurveColor", &TGraphValue::CurveColor, &TGraphValue::SetCurveColor, platform::clBlack, &ColorIdentToInt)
      .Integer("MarginRight", &TGraphValue::MarginRight, &TGraphValue::SetMarginRight, -1)
      .Integer("MarginTop", &TGraphValue::MarginTop, &TGraphValue::SetMarginTop, -1)
      .Integer("ReferenceColor", &TGraphValue::ReferenceColor, &TGraphValue::SetReferenceColor, platform::clRed,
               &ColorIdentToInt)
      .Integer("ScaleColor", &TGraphValue::ScaleColor, &TGraphValue::SetScaleColor, platform::clBlack, &ColorIdentToInt)
      .Set<TGraphValueOptions>("Options", &TGraphValue::Options, &TGraphValue::SetOptions, kOptionNames, 0)
      .Event("OnShowingChanged", &TGraphValue::OnShowingChanged);
  // LookupValue is published separately in the live and the trend branch because its type differs:
  // a scale lookup here, a trend store lookup for TTrendGraph. It therefore can't move up to
  // TGraphValue.
  RegisterClass<TGraphLiveValue, TGraphValue>("TGraphLiveValue")
      .Component<ventdata::TLookupScaleValue>("LookupValue", &TGraphLiveValue::LookupValue,
                                              &TGraphLiveValue::SetLookupValue);
  // The lambdas adapt accessors whose types differ from the int32_t of an Integer property.
  // SetMaxPeriod takes a uint8_t, so a value must lie in 0..255 to arrive unchanged.
  RegisterClass<TVentCurve, TGraphLiveValue>("TVentCurve")
      .Integer("MaxPeriod", [](TVentCurve& c) { return int32_t{c.MaxPeriod()}; },
               [](TVentCurve& c, int32_t p) { c.SetMaxPeriod(static_cast<uint8_t>(p)); });
  RegisterClass<TVentLoop, TGraphLiveValue>("TVentLoop");
  RegisterClass<TCustomTrendGraph, TGraphValue>("TCustomTrendGraph");
  RegisterClass<TTrendGraph, TCustomTrendGraph>("TTrendGraph")
      .Component<ventdata::TLookupTrendStoreValue>("LookupValue", &TTrendGraph::LookupValue,
                                                   &TTrendGraph::SetLookupValue);
}

void RegisterCurveControl() {
  using values::TValue;
  // A plain component rather than a panel: its properties are links to other values, so no
  // defaults are given for them.
  RegisterClass<TVentCurveControl, platform::TComponent>("TVentCurveControl")
      .Component<TValue>("PLimit", &TVentCurveControl::PLimit, &TVentCurveControl::SetPLimit)
      .Component<TValue>("Pinsp", &TVentCurveControl::Pinsp, &TVentCurveControl::SetPinsp)
      .Component<TValue>("PEEP", &TVentCurveControl::PEEP, &TVentCurveControl::SetPEEP)
      .Component<TValue>("PASB", &TVentCurveControl::PASB, &TVentCurveControl::SetPASB)
      .Component<TValue>("PHigh", &TVentCurveControl::PHigh, &TVentCurveControl::SetPHigh)
      .Component<TValue>("PLow", &TVentCurveControl::PLow, &TVentCurveControl::SetPLow)
      .Component<TValue>("TrendRange", &TVentCurveControl::TrendRange, &TVentCurveControl::SetTrendRange)
      .Component<values::TStringsValue>("Strings", &TVentCurveControl::Strings, &TVentCurveControl::SetStrings);
}

}  // namespace

void RegisterCurvesClasses() {
  simdevice::RegisterSimDeviceClasses();
  ventdata::RegisterVentDataClasses();
  RegisterGraphs();
  RegisterCurveControl();
}

}  // namespace curves
