/*
 * Registers the value classes of this module by name, with the properties and events that can be
 * reached through the class registry. RegisterVentDataClasses first runs the core and values
 * registrations, then adds its own classes, each one after its base. Small templates above it
 * publish the property groups that several classes share, and each returns the builder so that a
 * class can chain its own properties behind them. Properties that name another value are published
 * as components, which is how scales, trend channels, stores and cursors are tied together.
 */
#include "ventdata/Registration.h"

#include <string>
#include <vector>

#include "model/VentEnums.h"
#include "platform/core/ClassRegistry.h"
#include "values/PublishedProperties.h"
#include "values/Registration.h"
#include "ventdata/OrvanaLogger.h"
#include "ventdata/TrendCursorValue.h"
#include "ventdata/TrendLookupValue.h"
#include "ventdata/TrendStoreValue.h"
#include "ventdata/VentAlarmValue.h"
#include "ventdata/VentCursorValue.h"
#include "ventdata/VentLogger.h"
#include "ventdata/VentModelBoundValues.h"
#include "ventdata/VentMonitorValue.h"
#include "ventdata/VentMonitorValueList.h"
#include "ventdata/VentScaleRefValue.h"
#include "ventdata/VentScaleValue.h"
#include "ventdata/VentValueSets.h"

namespace ventdata {

using model::AlarmLimitNames;
using model::TAlarmLimits;
using model::TVentFlags;
using model::TVentMonitorParam;
using model::TVentSettings;
using model::VentFlagNames;
using model::VentMonitorNames;
using model::VentSettingNames;

namespace {

using values::TStringListRTUTF8;
using values::TValue;

// Copies a name table of any container type into strings in the same order. The position matters:
// an enum property is given names by position, so a table must follow the order of its enum.
template <class Names>
std::vector<std::string> ToVector(const Names& names) {
  return std::vector<std::string>(names.begin(), names.end());
}

// AsInteger through the virtual getter and setter, Format and OnFormat.
template <class T>
platform::TClassBuilder<T>& NumberProperties(platform::TClassBuilder<T>& b) {
  // The calls go through T's virtual methods, so a descendant's override answers for the property
  // published on its base: TOVMonitorValue's own SetAsInteger runs although AsInteger is published
  // on TCustomVentMonitorValue.
  return b.Integer("AsInteger", [](T& v) { return v.GetAsInteger(); }, [](T& v, int32_t x) { v.SetAsInteger(x); })
      .template Enum<values::TIntValueFormat>("Format", &T::Format, &T::SetFormat, values::FormatNames(),
                                              values::vfmtCustom)
      .Event("OnFormat", &values::TCustomIntValue::OnFormat);
}

// Names, the two symbols and the unit label.
template <class T>
platform::TClassBuilder<T>& SymbolProperties(platform::TClassBuilder<T>& b) {
  // Names has no setter: the value's own list is handed out by reference and is changed in place.
  return b.Object("Names", [](T& v) -> TStringListRTUTF8& { return v.NamesList(); })
      .String("SymbolShort", [](T& v) { return v.GetSymbolShort(); },
              [](T& v, const std::string& s) { v.SetSymbolShort(s); })
      .String("SymbolLong", [](T& v) { return v.GetSymbolLong(); },
              [](T& v, const std::string& s) { v.SetSymbolLong(s); })
      .template Component<values::TStringsValue>("UnitRef", [](T& v) { return v.GetUnitRef(); },
                                                 [](T& v, values::TStringsValue* u) { v.SetUnitRef(u); });
}

template <class T>
platform::TClassBuilder<T>& LimitRefProperties(platform::TClassBuilder<T>& b) {
  // The limits are typed as plain TValue, so the property does not tie them to alarm limit values.
  return b.template Component<TValue>("LimitHi", [](T& v) { return v.LimitHi(); },
                                      [](T& v, TValue* x) { v.SetLimitHi(x); })
      .template Component<TValue>("LimitLo", [](T& v) { return v.LimitLo(); },
                                  [](T& v, TValue* x) { v.SetLimitLo(x); });
}

// Every property of an input value, then AutoClip.
template <class T>
platform::TClassBuilder<T>& InputProperties(platform::TClassBuilder<T>& b) {
  // The integer group goes on first, then the input group; the latter returns a builder, so
  // AutoClip can follow it directly.
  values::PublishIntProperties(b);
  values::PublishInputProperties(b).Boolean("AutoClip", &T::AutoClip, &T::SetAutoClip, false);
  return b;
}

}  // namespace

// A new class belongs after the registration of its base, as with the ones here. The property
// helpers take the builder by non-const reference, so it is kept in a named variable wherever one
// of them is applied.
void RegisterVentDataClasses() {
  using platform::RegisterClass;
  // These two calls come first because the classes below name bases from the values library.
  platform::RegisterCoreClasses();
  values::RegisterValuesClasses();

  // Model-bound values.
  auto intf = RegisterClass<TVentModelIntfValue, values::TCustomIntValue>("TVentModelIntfValue");
  // AsInteger, Format and OnFormat are put on the common base; TVentFlagValue names that base and
  // adds just its symbols and the flag it is bound to.
  NumberProperties(intf);
  auto flag = RegisterClass<TVentFlagValue, TVentModelIntfValue>("TVentFlagValue");
  SymbolProperties(flag).Enum<TVentFlags>("VentFlag", &TVentFlagValue::VentFlag, &TVentFlagValue::SetVentFlag,
                                          ToVector(VentFlagNames));
  auto input = RegisterClass<TVentInputValue, values::TCustomInputValue>("TVentInputValue");
  // Settings and alarm limits share the whole input group through this base. The two classes after
  // it differ only in the enum that selects the model's entry.
  InputProperties(input);
  RegisterClass<TVentSettingValue, TVentInputValue>("TVentSettingValue")
      .Enum<TVentSettings>("VentSetting", &TVentSettingValue::VentSetting, &TVentSettingValue::SetVentSetting,
                           ToVector(VentSettingNames));
  RegisterClass<TVentLimitValue, TVentInputValue>("TVentLimitValue")
      .Enum<TAlarmLimits>("VentLimit", &TVentLimitValue::VentLimit, &TVentLimitValue::SetVentLimit,
                          ToVector(AlarmLimitNames));

  // Measured values and the recorder.
  auto custom = RegisterClass<TCustomVentMonitorValue, values::TCustomIntValue>("TCustomVentMonitorValue");
  // Published here once for both descendants, the model-bound TVentMonitorValue and the
  // program-set TOVMonitorValue.
  NumberProperties(custom);
  auto monitor = RegisterClass<TVentMonitorValue, TCustomVentMonitorValue>("TVentMonitorValue");
  // Only the model-bound monitor value gets limit references; TOVMonitorValue below has none.
  LimitRefProperties(monitor);
  SymbolProperties(monitor).Enum<TVentMonitorParam>("VentMonitor", &TVentMonitorValue::VentMonitor,
                                                    &TVentMonitorValue::SetVentMonitor,
                                                    ToVector(VentMonitorNames));
  auto ov = RegisterClass<TOVMonitorValue, TCustomVentMonitorValue>("TOVMonitorValue");
  // StringList is separate from Names: it holds the texts that FormatValue and GetStrings of
  // TOVMonitorValue use in place of numbers, picked by code.
  SymbolProperties(ov).Object("StringList", [](TOVMonitorValue& v) -> TStringListRTUTF8& { return v.StringListRef(); });
  // This class and the next publish nothing of their own and rest on TIntValue.
  RegisterClass<TVentCursorValue, values::TIntValue>("TVentCursorValue");
  RegisterClass<TVentMonitorValueList, values::TIntValue>("TVentMonitorValueList");

  // The alarm value.
  RegisterClass<TVentAlarmValue, values::TStringsValue>("TVentAlarmValue")
      .Boolean("ExclamMksStored", &TVentAlarmValue::ExclamMksStored, &TVentAlarmValue::SetExclamMksStored, false)
      .Event("OnAdvisoriesChanged", &TVentAlarmValue::OnAdvisoriesChanged)
      .Event("OnCautionsChanged", &TVentAlarmValue::OnCautionsChanged)
      .Event("OnWarningsChanged", &TVentAlarmValue::OnWarningsChanged);

  // Scales.
  RegisterClass<TVentScaleValue, values::TCustomIntValue>("TVentScaleValue");
  auto curve = RegisterClass<TVentCurveScaleValue, TVentScaleValue>("TVentCurveScaleValue");
  curve.Enum<TVentCurveScaleParam>("Parameter", &TVentCurveScaleValue::Parameter,
                                   &TVentCurveScaleValue::SetParameter, ToVector(kVentCurveScaleParamNames));
  // Parameter is already on the builder, so the symbols are added last and the returned builder is
  // dropped.
  SymbolProperties(curve);
  // Derives from TValue and not from a scale. It publishes Names and SymbolShort by hand, because
  // SymbolProperties would also demand a long symbol and a unit reference.
  RegisterClass<TVentScaleRefValue, TValue>("TVentScaleRefValue")
      .Component<TVentScaleValue>("Scale1", &TVentScaleRefValue::Scale1,
                                  [](TVentScaleRefValue& v, TVentScaleValue* s) { v.SetScale1(s); })
      .Component<TVentScaleValue>("Scale2", &TVentScaleRefValue::Scale2,
                                  [](TVentScaleRefValue& v, TVentScaleValue* s) { v.SetScale2(s); })
      .Object("Names", [](TVentScaleRefValue& v) -> TStringListRTUTF8& { return v.NamesList(); })
      .String("SymbolShort", [](TVentScaleRefValue& v) { return v.GetSymbolShort(); },
              [](TVentScaleRefValue& v, const std::string& s) { v.SetSymbolShort(s); });
  // Reaches its scale indirectly: it names a TVentScaleRefValue, which in turn names up to two
  // scales.
  RegisterClass<TLookupScaleValue, values::TCustomLookupValue>("TLookupScaleValue")
      .Component<TVentScaleRefValue>("ScaleRef", &TLookupScaleValue::ScaleRef, &TLookupScaleValue::SetScaleRef);

  // Trend channels, stores and cursors.
  RegisterClass<TCustomTrendLookupValue, values::TCustomLookupValue>("TCustomTrendLookupValue");
  // Monitor1 and Monitor2 take the common monitor base, so a channel can be fed by a
  // TVentMonitorValue or a TOVMonitorValue alike.
  RegisterClass<TTrendLookupValue, TCustomTrendLookupValue>("TTrendLookupValue")
      .Component<TCustomVentMonitorValue>("Monitor1", &TTrendLookupValue::Monitor1, &TTrendLookupValue::SetMonitor1)
      .Component<TCustomVentMonitorValue>("Monitor2", &TTrendLookupValue::Monitor2, &TTrendLookupValue::SetMonitor2)
      .Enum<TVentMonitorValueType>("ValueType", &TTrendLookupValue::ValueType, &TTrendLookupValue::SetValueType,
                                   ToVector(kVentMonitorValueTypeNames))
      .Object("Names", [](TTrendLookupValue& v) -> TStringListRTUTF8& { return v.NamesList(); })
      .String("SymbolShort", [](TTrendLookupValue& v) { return v.GetSymbolShort(); },
              [](TTrendLookupValue& v, const std::string& s) { v.SetSymbolShort(s); })
      .Integer("IntMin", [](TTrendLookupValue& v) { return v.GetIntMin(); },
               [](TTrendLookupValue& v, int32_t x) { v.SetIntMin(x); }, 0)
      .Integer("IntMax", [](TTrendLookupValue& v) { return v.GetIntMax(); },
               [](TTrendLookupValue& v, int32_t x) { v.SetIntMax(x); }, 0);
  // The first link of the trend chain: a store names its channel by the base type
  // TCustomTrendLookupValue, so other descendants of it fit too. LookupValue accepts any TValue.
  RegisterClass<TTrendStoreValue, values::TCustomLookupValue>("TTrendStoreValue")
      .Component<TValue>("LookupValue", &TTrendStoreValue::LookupValue,
                         [](TTrendStoreValue& v, TValue* x) { v.SetLookupValue(x); })
      .Component<TCustomTrendLookupValue>("TrendLookupValue", &TTrendStoreValue::TrendLookupValue,
                                          &TTrendStoreValue::SetTrendLookupValue);
  // Selects a store, and is what a cursor refers to, not the store itself.
  RegisterClass<TLookupTrendStoreValue, values::TCustomLookupValue>("TLookupTrendStoreValue")
      .Component<TTrendStoreValue>("TrendStoreValue", &TLookupTrendStoreValue::TrendStoreValue,
                                   &TLookupTrendStoreValue::SetTrendStoreValue);
  // The end of the chain: a cursor leads to a TLookupTrendStoreValue, that to a store, and the
  // store to its channel. TrendIndex is chosen by name from kTrendIndexNames.
  RegisterClass<TTrendCursorValue, values::TCustomLookupValue>("TTrendCursorValue")
      .Component<TLookupTrendStoreValue>("TrendValue", &TTrendCursorValue::TrendValue,
                                         &TTrendCursorValue::SetTrendValue)
      .Enum<TTrendIndex>("TrendIndex", &TTrendCursorValue::TrendIndex, &TTrendCursorValue::SetTrendIndex,
                         ToVector(kTrendIndexNames));

  // The three sets are told apart by class alone; they add no properties to TValueSet.
  RegisterClass<TVentSettingValues, values::TValueSet>("TVentSettingValues");
  RegisterClass<TVentMonitorValues, values::TValueSet>("TVentMonitorValues");
  RegisterClass<TVentLimitValues, values::TValueSet>("TVentLimitValues");

  RegisterClass<TVentLogSetting, values::TCustomLookupValue>("TVentLogSetting");
  RegisterClass<TVentLogger, values::TIntValue>("TVentLogger");
  // Registered by name only. Its eleven references are not published, so they are set through the
  // logger's own setters and not through properties.
  RegisterClass<TOrvanaLogger, values::TIntValue>("TOrvanaLogger");
}

}  // namespace ventdata
