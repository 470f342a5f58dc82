#pragma once
// The value of a trend channel's total or spontaneous measured value at the recorder's time
// cursor, through a trend store reference.

#include <cstdint>

#include "values/LookupValue.h"
#include "ventdata/VentDataEnums.h"

namespace ventdata {

class TCustomVentMonitorValue;
class TLookupTrendStoreValue;

class TTrendCursorValue : public values::TCustomLookupValue {
 public:
  explicit TTrendCursorValue(platform::TComponent* owner);
  ~TTrendCursorValue() override;

  int32_t GetAsInteger() const override;
  std::string GetText() const override;
  std::string GetSymbolShort() const override;
  void LookupChanged(values::TValue* sender, values::TValueEvents events) override;

  TLookupTrendStoreValue* TrendValue() const;
  void SetTrendValue(TLookupTrendStoreValue* v);
  TTrendIndex TrendIndex() const { return trendIndex_; }
  void SetTrendIndex(TTrendIndex i);

  // The measured value found by the last rebind, or none.
  TCustomVentMonitorValue* CursorMonitor() const { return cursorMonitor_; }
  // Called by the trend recorder on every new trend point and every cursor move.
  void NotifyCursor();
  void Rebind();

 protected:
  void Notification(platform::TComponent* component, platform::TOperation op) override;

 private:
  void SetCursorMonitor(TCustomVentMonitorValue* m);

  TTrendIndex trendIndex_ = tiTotal;
  // Watched for destruction; its ring is looked up afresh at every read, since the ring
  // goes when the last store lets the channel go.
  TCustomVentMonitorValue* cursorMonitor_ = nullptr;
};

}  // namespace ventdata
