#pragma once
// Value sets that can create one bound value for every member of a model enumeration.

#include "values/ValueSet.h"

namespace ventdata {

class TVentSettingValues : public values::TValueSet {
 public:
  explicit TVentSettingValues(platform::TComponent* owner) : values::TValueSet(owner) {}
  void CreateDefaults() override;
};

class TVentMonitorValues : public values::TValueSet {
 public:
  explicit TVentMonitorValues(platform::TComponent* owner) : values::TValueSet(owner) {}
  void CreateDefaults() override;
};

class TVentLimitValues : public values::TValueSet {
 public:
  explicit TVentLimitValues(platform::TComponent* owner) : values::TValueSet(owner) {}
  void CreateDefaults() override;
};

}  // namespace ventdata
