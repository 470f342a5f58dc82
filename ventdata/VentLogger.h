#pragma once
// The logbook: power and standby events, every alarm shown and every confirmed setting, at
// most 41 entries. Its value is the selected entry; 16 setting columns show the settings as
// they were at that entry.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/DateTime.h"
#include "values/IntValue.h"
#include "values/LookupValue.h"

namespace ventdata {

inline constexpr int kLogMaxEntries = 41;
inline constexpr int kLogColumnCount = 16;

enum TVentLogKind : uint8_t { lkPower = 0, lkAlarm = 1, lkSetting = 2 };

struct TVentLogEvent {
  platform::TDateTime Time = 0;
  values::TValue* Value = nullptr;  // not owned; cleared when the value is freed
  int32_t ValueInteger = 0;
  uint8_t Kind = lkPower;
  // The columns' settings as they were when the entry was made.
  std::array<int32_t, kLogColumnCount> Settings{};
  // The entry's text, kept when its value is freed.
  std::string FrozenText;
};

// One setting column: shows a number of its setting's history, in the setting's format.
class TVentLogSetting : public values::TCustomLookupValue {
 public:
  explicit TVentLogSetting(platform::TComponent* owner) : values::TCustomLookupValue(owner) {}

  int32_t GetAsInteger() const override { return shown_; }
  std::string GetText() const override;
  void SetAsInteger(int32_t v) override;
  // Only names and unit of the setting pass; the column does not follow its live number.
  void LookupChanged(values::TValue* sender, values::TValueEvents events) override;

  int32_t Baseline() const { return baseline_; }
  void SetBaseline(int32_t v) { baseline_ = v; }

 private:
  int32_t baseline_ = 0;
  int32_t shown_ = 0;
};

class TVentLogger : public values::TIntValue {
 public:
  explicit TVentLogger(platform::TComponent* owner);
  ~TVentLogger() override;

  void DoChange(values::TValue* sender, values::TValueEvents events) override;
  bool ConfirmEdit() override { return false; }
  platform::TDateTime GetDateTime() const override;

  void LogEvent(uint8_t kind, values::TValue& value);
  // Sixteen values in column order; their numbers now are the baseline.
  void AssignSettings(const std::array<values::TValue*, kLogColumnCount>& settings);
  // Forgets every entry and every column's value, before the values they point at go (the
  // program's end frees the data module and the device frame before the logbook).
  void Clear();

  int GetEventCount() const { return static_cast<int>(entries_.size()); }
  platform::TDateTime GetEventTime(int i) const;
  std::string GetEventText(int i) const;
  std::string GetSettingText(int i) const;
  const TVentLogEvent* Entry(int i) const;
  TVentLogSetting& Column(int i) const { return *columns_[static_cast<size_t>(i)]; }

 protected:
  void Notification(platform::TComponent* component, platform::TOperation op) override;

 private:
  std::string TextOf(const TVentLogEvent& e) const;
  void ForgetEntries();
  int ColumnOf(const values::TValue* v) const;

  std::vector<std::unique_ptr<TVentLogEvent>> entries_;  // oldest first
  std::array<TVentLogSetting*, kLogColumnCount> columns_{};  // owned as components
  values::TValue* emptyTarget_ = nullptr;                  // owned as a component
  // The columns' settings after the newest entry (the baseline before any).
  std::array<int32_t, kLogColumnCount> current_{};
};

extern TVentLogger* VentLogger;
void CreateVentLogger();
void FreeVentLogger();

}  // namespace ventdata
