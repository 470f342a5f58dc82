#pragma once
// Integer values: a range, one of the fixed text formats, short and long symbols, a unit
// label, lower and upper limit references, and the edit value of an open edit.

#include <functional>
#include <memory>

#include "values/IntFormats.h"
#include "values/StringListRTUTF8.h"
#include "values/Value.h"
#include "values/ValueLink.h"

namespace values {

using TFormatIntEvent = std::function<void(int32_t value, std::string& display)>;

class TIntToStrings;

class TCustomIntValue : public TValue {
 public:
  explicit TCustomIntValue(platform::TComponent* owner);
  ~TCustomIntValue() override;

  void BeginEdit() override;
  void CancelEdit() override;
  bool ConfirmEdit() override;
  bool Step(int32_t delta, int32_t& count) override;
  std::string GetText() const override;
  int32_t GetEditValue() const override;
  int32_t GetIntMin() const override { return intMin_; }
  int32_t GetIntMax() const override { return intMax_; }
  TValue* GetLimit(int index) const override;
  platform::TStrings& GetStrings() const override;
  std::string GetSymbolShort() const override;
  std::string GetSymbolLong() const override;
  std::string GetUnitText() const override;
  void SetEditValue(int32_t v) override;
  void SetLimit(int index, TValue* value) override;
  void SetSymbolShort(const std::string& s) override;
  void SetSymbolLong(const std::string& s) override;
  std::string GetEditText() const override;
  void FormatValue(int32_t v, std::string& s) const override;
  void SetRange(int32_t min, int32_t max) override;

  // The change one knob step of Count makes at Value.
  virtual int32_t GetDelta(int32_t value, int32_t count);

  TIntValueFormat Format() const { return format_; }
  void SetFormat(TIntValueFormat f) { format_ = f; }
  // The text callback; assigning it through SetOnFormat also selects vfmtCustom.
  TFormatIntEvent OnFormat;
  void SetOnFormat(TFormatIntEvent handler);
  const TStringListRTUTF8& Names() const { return *names_; }
  TStringListRTUTF8& NamesList() { return *names_; }
  void SetNames(const platform::TStrings* lines);
  TStringsValue* GetUnitRef() const;
  void SetUnitRef(TStringsValue* unit);
  TValue* LimitHi() const { return GetLimit(1); }
  TValue* LimitLo() const { return GetLimit(0); }
  void SetLimitHi(TValue* v) { SetLimit(1, v); }
  void SetLimitLo(TValue* v) { SetLimit(0, v); }

 protected:
  int32_t RawEditValue() const { return editValue_; }
  void SetRawEditValue(int32_t v) { editValue_ = v; }
  // The handler of both limit links.
  void LimitChanged(TValue* sender, TValueEvents events);

 private:
  std::unique_ptr<TIntToStrings> intStrings_;
  std::unique_ptr<TStringListRTUTF8> names_;
  int32_t editValue_ = 0;
  std::unique_ptr<TValueLink> unitLink_;
  TIntValueFormat format_ = vfmtCustom;
  int32_t intMin_ = 0;
  int32_t intMax_ = 0;
  std::unique_ptr<TValueLink> limitHiLink_;
  std::unique_ptr<TValueLink> limitLoLink_;
};

// An integer value that stores its own number.
class TIntValue : public TCustomIntValue {
 public:
  explicit TIntValue(platform::TComponent* owner) : TCustomIntValue(owner) {}
  int32_t GetAsInteger() const override { return value_; }
  void SetAsInteger(int32_t v) override;
  bool IsTransient() const override { return false; }

 private:
  int32_t value_ = 0;
};

}  // namespace values
