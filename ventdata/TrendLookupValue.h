#pragma once
// A trend channel: names the measured value it shows (and optionally a second one for the
// spontaneous part), a short name and a kind of quantity that chooses its vertical scale.
// While any trend store shows the channel, its measured values keep their rings.

#include <cstdint>
#include <memory>

#include "values/LookupValue.h"
#include "values/StringListRTUTF8.h"
#include "values/ValueLink.h"
#include "ventdata/VentDataEnums.h"

namespace ventdata {

class TCustomVentMonitorValue;

class TCustomTrendLookupValue : public values::TCustomLookupValue {
 public:
  explicit TCustomTrendLookupValue(platform::TComponent* owner);
  ~TCustomTrendLookupValue() override;

  int32_t GetIntMin() const override { return intMin_; }
  int32_t GetIntMax() const override { return intMax_; }
  std::string GetSymbolShort() const override;
  void SetSymbolShort(const std::string& s) override;
  void FormatValue(int32_t v, std::string& s) const override;
  void SetRange(int32_t min, int32_t max) override;
  void LookupChanged(values::TValue* sender, values::TValueEvents events) override;

  virtual int32_t GetTrendMax() const;
  virtual void AcquireTrend(TCustomVentMonitorValue* m);
  virtual void ReleaseTrend(TCustomVentMonitorValue* m);

  // 0 (or below) the total, above 0 the spontaneous part.
  TCustomVentMonitorValue* GetMonitor(int i) const;
  void SetMonitor(int i, TCustomVentMonitorValue* m);
  TCustomVentMonitorValue* Monitor1() const { return GetMonitor(0); }
  TCustomVentMonitorValue* Monitor2() const { return GetMonitor(1); }
  void SetMonitor1(TCustomVentMonitorValue* m) { SetMonitor(0, m); }
  void SetMonitor2(TCustomVentMonitorValue* m) { SetMonitor(1, m); }

  TVentMonitorValueType ValueType() const { return valueType_; }
  void SetValueType(TVentMonitorValueType t) { valueType_ = t; }
  const values::TStringListRTUTF8& Names() const { return *names_; }
  values::TStringListRTUTF8& NamesList() { return *names_; }
  void SetNames(const platform::TStrings* lines);

  void AddStore();
  void RemoveStore();
  int32_t StoreCount() const { return storeCount_; }

  void SetScale(int32_t min, int32_t max, int32_t labelStep, int32_t minorTicks);
  void AutoScale();
  int32_t Range() const { return range_; }
  int32_t LabelStep() const { return labelStep_; }
  int32_t MinorTicks() const { return minorTicks_; }

 protected:
  void AfterConstruction() override;
  void Loaded() override;

 private:
  std::unique_ptr<values::TStringListRTUTF8> names_;
  std::unique_ptr<values::TValueLink> monitor2Link_;
  TVentMonitorValueType valueType_ = mvtPressure;
  int32_t intMin_ = 0, intMax_ = 0, range_ = 0, labelStep_ = 0, minorTicks_ = 0;
  int32_t storeCount_ = 0;
};

// The class the form descriptions use.
class TTrendLookupValue : public TCustomTrendLookupValue {
 public:
  explicit TTrendLookupValue(platform::TComponent* owner) : TCustomTrendLookupValue(owner) {}
};

}  // namespace ventdata
