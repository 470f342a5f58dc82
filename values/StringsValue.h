#pragma once
// Strings values: an index into a list of marked-up text lines (unit labels, mode names,
// status texts). A reference-strings value uses the list of another strings value.

#include <memory>

#include "values/StringListRTUTF8.h"
#include "values/Value.h"

namespace values {

class TCustomStringsValue : public TValue {
 public:
  explicit TCustomStringsValue(platform::TComponent* owner);
  ~TCustomStringsValue() override;

  void BeginEdit() override;
  void CancelEdit() override;
  bool ConfirmEdit() override;
  int32_t GetAsInteger() const override { return index_; }
  void SetAsInteger(int32_t v) override;
  int32_t GetEditValue() const override;
  std::string GetText() const override;
  int32_t GetIntMin() const override { return 0; }
  int32_t GetIntMax() const override;
  std::string GetSymbolShort() const override;
  std::string GetSymbolLong() const override;
  platform::TDateTime GetDateTime() const override { return changeTime_; }
  void SetEditValue(int32_t v) override;
  void SetSymbolShort(const std::string& s) override;
  void SetSymbolLong(const std::string& s) override;
  std::string GetEditText() const override;
  void FormatValue(int32_t v, std::string& s) const override;
  bool IsTransient() const override { return false; }

  const TStringListRTUTF8& Names() const { return *names_; }
  TStringListRTUTF8& NamesList() { return *names_; }
  void SetNames(const platform::TStrings* lines);

 private:
  int32_t index_ = -1;
  int32_t editIndex_ = 0;
  std::unique_ptr<TStringListRTUTF8> names_;
  platform::TDateTime changeTime_;
};

class TStringsValue : public TCustomStringsValue {
 public:
  explicit TStringsValue(platform::TComponent* owner);
  ~TStringsValue() override;

  platform::TStrings& GetStrings() const override { return *strings_; }
  TStringListRTUTF8& Strings() { return *strings_; }
  // Replaces the lines; an index past the new end becomes -1.
  void SetStrings(const platform::TStrings& lines);

 private:
  std::unique_ptr<TStringListRTUTF8> strings_;
};

class TRefStringsValue : public TCustomStringsValue {
 public:
  explicit TRefStringsValue(platform::TComponent* owner) : TCustomStringsValue(owner) {}
  ~TRefStringsValue() override;

  platform::TStrings& GetStrings() const override;
  TCustomStringsValue* StringsRef() const { return stringsRef_; }
  // Refuses a reference to itself or one that closes a cycle of references.
  void SetStringsRef(TCustomStringsValue* ref);

 protected:
  void Notification(platform::TComponent* component, platform::TOperation op) override;

 private:
  TCustomStringsValue* stringsRef_ = nullptr;  // not owning; watched for destruction
};

}  // namespace values
