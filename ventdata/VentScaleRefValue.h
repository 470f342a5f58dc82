#pragma once
// A named pair of scales (a curve's time and value axis, or a loop's two axes), and the lookup
// through which a screen control switches between such pairs.

#include <memory>

#include "values/LookupValue.h"
#include "values/StringListRTUTF8.h"
#include "values/Value.h"

namespace ventdata {

class TVentScaleValue;

class TVentScaleRefValue : public values::TValue {
 public:
  explicit TVentScaleRefValue(platform::TComponent* owner);
  ~TVentScaleRefValue() override;

  std::string GetSymbolShort() const override;
  void SetSymbolShort(const std::string& s) override;

  TVentScaleValue* Scale1() const { return scale1_; }
  TVentScaleValue* Scale2() const { return scale2_; }
  virtual void SetScale1(TVentScaleValue* s);
  virtual void SetScale2(TVentScaleValue* s);

  const values::TStringListRTUTF8& Names() const { return *names_; }
  values::TStringListRTUTF8& NamesList() { return *names_; }
  void SetNames(const platform::TStrings* lines);

 protected:
  void Notification(platform::TComponent* component, platform::TOperation op) override;

 private:
  void Replace(TVentScaleValue*& slot, TVentScaleValue* s);

  TVentScaleValue* scale1_ = nullptr;  // watched for destruction
  TVentScaleValue* scale2_ = nullptr;
  std::unique_ptr<values::TStringListRTUTF8> names_;
};

inline constexpr const char* kLookupScaleRefError = "TLookupScaleValue : Ung\xFCltiger Bezug";

class TLookupScaleValue : public values::TCustomLookupValue {
 public:
  explicit TLookupScaleValue(platform::TComponent* owner) : values::TCustomLookupValue(owner) {}
  // Only a scale reference value (or none); anything else raises kLookupScaleRefError.
  void SetLookupValue(values::TValue* v) override;
  TVentScaleRefValue* ScaleRef() const { return dynamic_cast<TVentScaleRefValue*>(LookupValue()); }
  void SetScaleRef(TVentScaleRefValue* v) { SetLookupValue(v); }
};

}  // namespace ventdata
