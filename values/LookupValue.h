#pragma once
// Lookup values stand for another value and forward everything to it, so a control can be
// re-pointed at run time without re-binding. The edit stack holds the value looked up.

#include <memory>

#include "values/StringListRTUTF8.h"
#include "values/Value.h"
#include "values/ValueLink.h"

namespace values {

class TCustomLookupValue : public TValue {
 public:
  explicit TCustomLookupValue(platform::TComponent* owner);
  ~TCustomLookupValue() override;

  void ValuesLoaded() override;
  int32_t GetAsInteger() const override;
  int32_t GetEditValue() const override;
  int32_t GetIntDefault() const override;
  std::string GetText() const override;
  std::string GetEditText() const override;
  std::string GetSymbolShort() const override;
  std::string GetSymbolLong() const override;
  std::string GetUnitText() const override;
  void FormatValue(int32_t v, std::string& s) const override;
  int32_t GetIntMin() const override;
  int32_t GetIntMax() const override;
  TValue* GetLimit(int index) const override;
  platform::TStrings& GetStrings() const override;
  platform::TDateTime GetDateTime() const override;
  void SetAsInteger(int32_t v) override;
  void SetEditValue(int32_t v) override;
  void EditAt(int level) override;
  void SetTag(int32_t v) override;
  bool CancelViaStack() override;
  bool ConfirmViaStack() override;
  bool IsEditing() const override;

  virtual void LookupChanged(TValue* sender, TValueEvents events);
  // Refuses the lookup itself and a value that would close a cycle of lookups.
  virtual void SetLookupValue(TValue* v);
  TValue* LookupValue() const { return link_->Value(); }

 protected:
  // Copies the reference kinds' own references after the base copy.
  void AssignTo(platform::TPersistent& dest) const override;

 private:
  std::unique_ptr<TValueLink> link_;
};

class TLookupValue : public TCustomLookupValue {
 public:
  explicit TLookupValue(platform::TComponent* owner) : TCustomLookupValue(owner) {}
};

// Texts chosen by the integer of the value looked up.
class TStringsIndexRefValue : public TLookupValue {
 public:
  explicit TStringsIndexRefValue(platform::TComponent* owner);
  ~TStringsIndexRefValue() override;

  std::string GetText() const override;
  std::string GetEditText() const override;
  platform::TStrings& GetStrings() const override { return *strings_; }
  TStringListRTUTF8& Strings() { return *strings_; }
  void SetStrings(const platform::TStrings& lines);

 protected:
  // Copies the reference kinds' own references after the base copy.
  void AssignTo(platform::TPersistent& dest) const override;

 private:
  std::string LineOf(int32_t i) const;
  std::unique_ptr<TStringListRTUTF8> strings_;
};

}  // namespace values
