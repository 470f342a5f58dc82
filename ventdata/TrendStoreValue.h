#pragma once
// A trend slot that shows one trend channel, and the reference through which a graph or a
// cursor follows whichever slot is chosen. Both accept only targets of their own kind.

#include "values/LookupValue.h"

namespace ventdata {

class TCustomTrendLookupValue;

class TTrendStoreValue : public values::TCustomLookupValue {
 public:
  explicit TTrendStoreValue(platform::TComponent* owner) : values::TCustomLookupValue(owner) {}
  ~TTrendStoreValue() override;

  // A target that is not a trend channel raises "TTrendStoreValue : Ungültiger Bezug".
  void SetLookupValue(values::TValue* v) override;
  TCustomTrendLookupValue* TrendLookupValue() const;
  void SetTrendLookupValue(TCustomTrendLookupValue* v);
};

class TLookupTrendStoreValue : public values::TCustomLookupValue {
 public:
  explicit TLookupTrendStoreValue(platform::TComponent* owner) : values::TCustomLookupValue(owner) {}

  // A target that is not a trend store raises "LookupTrendStore: Ungültiger Bezug".
  void SetLookupValue(values::TValue* v) override;
  TTrendStoreValue* TrendStoreValue() const;
  void SetTrendStoreValue(TTrendStoreValue* v) { SetLookupValue(v); }
};

// The texts are Windows-1252, as every text of the program.
inline constexpr const char* kTrendStoreRefError = "TTrendStoreValue : Ung\xFCltiger Bezug";
inline constexpr const char* kLookupTrendStoreRefError = "LookupTrendStore: Ung\xFCltiger Bezug";

}  // namespace ventdata
