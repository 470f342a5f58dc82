/*
 * Describes the properties common to several value kinds once, as templates that chain accessors
 * onto a class builder. Each template returns the builder it was given, so the input properties
 * can be added straight after the integer ones. The two name helpers supply the enum texts by
 * calling the name function for each number in turn.
 */
#pragma once
// The published properties that several value kinds share, for the registration of those
// kinds here and in the layers built on them (model-bound values register the same names).

#include <string>
#include <vector>

#include "platform/core/ClassRegistry.h"
#include "values/InputValue.h"
#include "values/IntValue.h"
#include "values/StringsValue.h"

namespace values {

// The place in the list is the enum number: entry 5 is "vfmtVolume". The enum must therefore run
// from 0 without gaps, and a new format needs a higher kIntValueFormatCount or its name is left
// out.
inline std::vector<std::string> FormatNames() {
  std::vector<std::string> names;
  for (int i = 0; i < kIntValueFormatCount; ++i) names.emplace_back(IntValueFormatName(static_cast<TIntValueFormat>(i)));
  return names;
}

// The same rule binds TIntValueDelta to kIntValueDeltaCount.
inline std::vector<std::string> DeltaNames() {
  std::vector<std::string> names;
  for (int i = 0; i < kIntValueDeltaCount; ++i) names.emplace_back(IntValueDeltaName(static_cast<TIntValueDelta>(i)));
  return names;
}

// The properties of TIntValue, also published by the countdown and the model-bound kinds.
template <class T>
platform::TClassBuilder<T>& PublishIntProperties(platform::TClassBuilder<T>& b) {
  // Names, SymbolShort and SymbolLong all write one list, and a SymbolLong set while the short
  // symbol is empty lands in the short slot. OnFormat goes through SetOnFormat because that also
  // selects vfmtCustom; a Format set afterwards replaces that choice.
  return b.Integer("AsInteger", [](T& v) { return v.GetAsInteger(); }, [](T& v, int32_t x) { v.SetAsInteger(x); })
      .template Enum<TIntValueFormat>("Format", &T::Format, &T::SetFormat, FormatNames(), vfmtCustom)
      .Integer("IntMin", [](T& v) { return v.GetIntMin(); }, [](T& v, int32_t x) { v.SetIntMin(x); }, 0)
      .Integer("IntMax", [](T& v) { return v.GetIntMax(); }, [](T& v, int32_t x) { v.SetIntMax(x); }, 1000000000)
      .template Component<TValue>("LimitHi", [](T& v) { return v.LimitHi(); }, [](T& v, TValue* x) { v.SetLimitHi(x); })
      .template Component<TValue>("LimitLo", [](T& v) { return v.LimitLo(); }, [](T& v, TValue* x) { v.SetLimitLo(x); })
      .Object("Names", [](T& v) -> TStringListRTUTF8& { return v.NamesList(); })
      .String("SymbolShort", [](T& v) { return v.GetSymbolShort(); },
              [](T& v, const std::string& s) { v.SetSymbolShort(s); })
      .String("SymbolLong", [](T& v) { return v.GetSymbolLong(); },
              [](T& v, const std::string& s) { v.SetSymbolLong(s); })
      .template Component<TStringsValue>("UnitRef", [](T& v) { return v.GetUnitRef(); },
                                         [](T& v, TStringsValue* u) { v.SetUnitRef(u); })
      .template Event<TFormatIntEvent>(
          "OnFormat", [](T& v, const TFormatIntEvent& f) { v.SetOnFormat(f); },
          [](T& v) { return static_cast<bool>(v.OnFormat); });
}

// The properties an input value adds to the integer ones.
template <class T>
platform::TClassBuilder<T>& PublishInputProperties(platform::TClassBuilder<T>& b) {
  // T has to derive from TCustomInputValue, since two of the events are bound to its fields
  // directly. OnGetDelta is assigned through its setter, which a binding to the field would
  // bypass.
  return b.template Enum<TIntValueDelta>("Delta", &T::Delta, &T::SetDelta, DeltaNames(), vdCustom)
      .template Component<TValue>("DependentValue", &T::DependentValue, &T::SetDependentValue)
      .template Event<TGetIntDeltaEvent>(
          "OnGetDelta", [](T& v, const TGetIntDeltaEvent& f) { v.SetOnGetDelta(f); },
          [](T& v) { return static_cast<bool>(v.OnGetDelta); })
      .Event("OnGetLimits", &TCustomInputValue::OnGetLimits)
      .Integer("IntDefault", [](T& v) { return v.GetIntDefault(); }, [](T& v, int32_t x) { v.SetIntDefault(x); }, 0)
      .Event("OnCalcDependentValue", &TCustomInputValue::OnCalcDependentValue);
}

}  // namespace values
