/*
 * Registers the value classes by name, each with its ancestor type, and chains the published
 * properties onto the builder that RegisterClass returns. Among the classes registered here an
 * ancestor comes before those built on it, and a new class should take its place by the same
 * order. Kinds with the same integer or input properties get them from the shared templates, so a
 * change there reaches all of them.
 */
#include "values/Registration.h"

#include <string>
#include <vector>

#include "platform/core/ClassRegistry.h"
#include "values/InputValue.h"
#include "values/PublishedProperties.h"
#include "values/IntValue.h"
#include "values/LookupValue.h"
#include "values/RefSetValue.h"
#include "values/StringsValue.h"
#include "values/TimeoutValue.h"
#include "values/ValueSet.h"
#include "values/ValuesLoaded.h"

namespace values {

void RegisterValuesClasses() {
  using platform::RegisterClass;
  using platform::TComponent;

  RegisterClass<TStringListRTUTF8, platform::TStringList>("TStringListRTUTF8");

  RegisterClass<TValueLinkComponent, TComponent>("TValueLinkComponent")
      .Event("OnChange", &TValueLinkComponent::OnChange);

  // These properties are listed once, on the ancestor, and the kinds below do not repeat them. The
  // Styles names carry no numbers, so their order has to follow the bits of TValueStyles; six
  // names fit the eight bits of uint8_t. DevTrensferLinksFrom reads as null whatever was assigned,
  // so only setting it has an effect.
  RegisterClass<TValue, TValueLinkComponent>("TValue")
      .Boolean("Enabled", &TValue::GetEnabled, &TValue::SetEnabled, true)
      .Boolean("Visible", &TValue::GetVisible, &TValue::SetVisible, true)
      .Set<uint8_t>("Styles", [](TValue& v) { return v.Styles().Bits(); },
                    [](TValue& v, uint8_t b) { v.SetStyles(TValueStyles::FromBits(b)); },
                    {"vsConfirm", "vsDefault", "vsIncrement", "vsAction", "vsReverseInc", "vsNoTimeout"})
      .Integer("Tag", &TValue::Tag, [](TValue& v, int32_t t) { v.SetTag(t); }, 0)
      .Integer("PositionIndex", &TValue::GetPositionIndex, &TValue::SetPositionIndex, -1)
      .Component<TValue>("DevTrensferLinksFrom", [](TValue&) -> TValue* { return nullptr; },
                         &TValue::SetDevTrensferLinksFrom);

  RegisterClass<TCustomValueSet, TValueLinkComponent>("TCustomValueSet");
  // Enabled has three states here, unlike the boolean of TValue, and its names must stand in the
  // order of TValuesetEnabled. The three Dev properties act when set and keep nothing to read
  // back: they read as false or -1 each time.
  RegisterClass<TValueSet, TCustomValueSet>("TValueSet")
      .Component<TValuesLoaded>("ValuesLoaded", &TValueSet::GetValuesLoaded, &TValueSet::SetValuesLoaded)
      .Enum<TValuesetEnabled>("Enabled", &TValueSet::GetEnabled, &TValueSet::SetEnabled,
                              {"vseUndef", "vseEnabled", "vseDisabled"}, vseUndef)
      .Boolean("DevCreateDefaults", [](TValueSet&) { return false; }, &TValueSet::SetDevCreateDefaults)
      .Integer("DevStoreSlot", [](TValueSet&) { return -1; }, &TValueSet::SetDevStoreSlot, -1)
      .Integer("DevRestoreSlot", [](TValueSet&) { return -1; }, &TValueSet::SetDevRestoreSlot, -1);

  // TValueSet above already has a property of this type; the order here follows ancestors, not
  // property types.
  RegisterClass<TValuesLoaded, TValueLinkComponent>("TValuesLoaded").Event("OnLoaded", &TValuesLoaded::OnLoaded);

  // Registered bare, as a step in the ancestor chain; its properties are published on the final
  // kinds, where the accessors are typed to each kind.
  RegisterClass<TCustomIntValue, TValue>("TCustomIntValue");
  // PublishIntProperties takes the builder by non-const reference, so it is kept in a named
  // variable.
  auto intValue = RegisterClass<TIntValue, TCustomIntValue>("TIntValue");
  PublishIntProperties(intValue);

  RegisterClass<TCustomTimerValue, TCustomIntValue>("TCustomTimerValue");
  auto timeout = RegisterClass<TTimeoutValue, TCustomTimerValue>("TTimeoutValue");
  PublishIntProperties(timeout);

  RegisterClass<TCustomInputValue, TCustomIntValue>("TCustomInputValue");
  auto input = RegisterClass<TInputValue, TCustomInputValue>("TInputValue");
  // The inner call returns the same builder, so the input properties join the integer ones on one
  // class.
  PublishInputProperties(PublishIntProperties(input));

  // Here the symbols and names sit on the custom class itself, so the strings kinds and the
  // reference sets built on it don't list them again.
  RegisterClass<TCustomStringsValue, TValue>("TCustomStringsValue")
      .String("SymbolShort", [](TCustomStringsValue& v) { return v.GetSymbolShort(); },
              [](TCustomStringsValue& v, const std::string& s) { v.SetSymbolShort(s); })
      .String("SymbolLong", [](TCustomStringsValue& v) { return v.GetSymbolLong(); },
              [](TCustomStringsValue& v, const std::string& s) { v.SetSymbolLong(s); })
      .Object("Names", [](TCustomStringsValue& v) -> TStringListRTUTF8& { return v.NamesList(); });
  // Index is the published name for AsInteger, with -1 and not 0 as its last argument, since 0 is
  // already the first line.
  RegisterClass<TStringsValue, TCustomStringsValue>("TStringsValue")
      .Integer("Index", [](TStringsValue& v) { return v.GetAsInteger(); },
               [](TStringsValue& v, int32_t x) { v.SetAsInteger(x); }, -1)
      .Object("Strings", [](TStringsValue& v) -> TStringListRTUTF8& { return v.Strings(); });
  RegisterClass<TRefStringsValue, TCustomStringsValue>("TRefStringsValue")
      .Integer("Index", [](TRefStringsValue& v) { return v.GetAsInteger(); },
               [](TRefStringsValue& v, int32_t x) { v.SetAsInteger(x); }, -1)
      .Component<TCustomStringsValue>("StringsRef", &TRefStringsValue::StringsRef, &TRefStringsValue::SetStringsRef);

  RegisterClass<TCustomLookupValue, TValue>("TCustomLookupValue");
  // Assignment goes through the virtual SetLookupValue, so the refusal of cycles holds for
  // published assignments too, and a refused one leaves the property as it was.
  RegisterClass<TLookupValue, TCustomLookupValue>("TLookupValue")
      .Component<TValue>("LookupValue", &TLookupValue::LookupValue,
                         [](TLookupValue& v, TValue* x) { v.SetLookupValue(x); });
  // LookupValue is registered on the ancestor; just the lines it selects from are added.
  RegisterClass<TStringsIndexRefValue, TLookupValue>("TStringsIndexRefValue")
      .Object("Strings", [](TStringsIndexRefValue& v) -> TStringListRTUTF8& { return v.Strings(); });

  RegisterClass<TCustomRefSetValue, TCustomStringsValue>("TCustomRefSetValue");
  // The chosen index is not among these properties, because it follows from the LookupValue of the
  // target. NumHiddenItems shortens the visible list but not the range of indexes that
  // SetAsInteger accepts.
  RegisterClass<TConfigLookupValue, TCustomRefSetValue>("TConfigLookupValue")
      .Integer("NumHiddenItems", &TConfigLookupValue::NumHiddenItems, &TConfigLookupValue::SetNumHiddenItems, 0)
      .Component<TCustomValueSet>("SourceValueset", &TConfigLookupValue::SourceValueset,
                                  &TConfigLookupValue::SetSourceValueset)
      .Component<TCustomLookupValue>("TargetValue", &TConfigLookupValue::TargetValue,
                                     &TConfigLookupValue::SetTargetValue);
}

}  // namespace values
