#pragma once
// The alarm message value: shows the highest bit of the most severe non-empty message set of
// the model as one of 64 texts with its priority mark, keeps the last warning shown after it
// has cleared (until alarms are reset) and switches the alarm-tone levels.

#include <cstdint>
#include <memory>

#include "model/VentModelValueLink.h"
#include "platform/core/StringList.h"
#include "values/StringsValue.h"

namespace simdevice {
class TAlarmBeeper;
}

namespace ventdata {

inline constexpr int32_t kStandbyWarningIndex = 52;
inline constexpr int32_t kStandbyWarningMask = 0x100000;

class TVentAlarmValue : public values::TStringsValue {
 public:
  explicit TVentAlarmValue(platform::TComponent* owner);
  ~TVentAlarmValue() override;

  std::string GetText() const override;

  // The device's reset key.
  void ResetAlarms();

  int32_t LatchedWarning() const { return latchedWarning_; }
  simdevice::TAlarmBeeper* Beeper() const { return beeper_; }
  bool ExclamMksStored() const { return exclamMksStored_; }
  void SetExclamMksStored(bool b) { exclamMksStored_ = b; }

  platform::TNotifyEvent OnAdvisoriesChanged;
  platform::TNotifyEvent OnCautionsChanged;
  platform::TNotifyEvent OnWarningsChanged;

  // The shown index for three message sets: warnings first, then cautions, then advisories;
  // only bits 0..15 of cautions and advisories have texts.
  static int32_t ShownIndex(uint32_t warnings, uint32_t cautions, uint32_t advisories);

 private:
  void AlarmWordChanged(int level, int32_t newValue);

  int32_t latchedWarning_ = -1;
  simdevice::TAlarmBeeper* beeper_ = nullptr;  // the shared player; it outlives every alarm value
  bool exclamMksStored_ = false;
  std::unique_ptr<model::TVentModelValueLink> advisoriesLink_, cautionsLink_, warningsLink_;
};

}  // namespace ventdata
