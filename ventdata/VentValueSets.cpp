/*
 * Fills a value set with one bound value for each name in a model name table. The three
 * CreateDefaults methods differ only in value type, enumeration, table and binding method, which
 * they pass to the shared CreateAll.
 */
#include "ventdata/VentValueSets.h"

#include <string>

#include "model/VentEnums.h"
#include "ventdata/VentModelBoundValues.h"
#include "ventdata/VentMonitorValue.h"

namespace ventdata {

using model::AlarmLimitNames;
using model::TAlarmLimits;
using model::TVentMonitorParam;
using model::TVentSettings;
using model::VentMonitorNames;
using model::VentSettingNames;

namespace {
// Each value is created, named, entered in the set, and then given its member.
template <class V, class E, size_t N, class Bind>
void CreateAll(values::TValueSet& set, const std::array<std::string_view, N>& names, Bind bind) {
  // The index picks the name and, cast to E, also the member, so a table must list its names in
  // the order of an enumeration that counts up from 0.
  for (size_t i = 0; i < N; ++i) {
    V& v = *platform::Create<V>(set.Owner());
    v.SetName(names[i]);
    v.SetValueSet(&set);
    (v.*bind)(static_cast<E>(i));
  }
}
}  // namespace

void TVentSettingValues::CreateDefaults() {
  CreateAll<TVentSettingValue, TVentSettings>(*this, VentSettingNames, &TVentSettingValue::SetVentSetting);
}

void TVentMonitorValues::CreateDefaults() {
  CreateAll<TVentMonitorValue, TVentMonitorParam>(*this, VentMonitorNames, &TVentMonitorValue::SetVentMonitor);
}

void TVentLimitValues::CreateDefaults() {
  CreateAll<TVentLimitValue, TAlarmLimits>(*this, AlarmLimitNames, &TVentLimitValue::SetVentLimit);
}

}  // namespace ventdata
