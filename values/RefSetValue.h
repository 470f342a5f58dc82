#pragma once
// Reference-set values list the values of a value set by their short symbols; the
// configuration lookup uses such a list to choose which value a lookup value stands for.

#include <memory>

#include "values/StringsValue.h"
#include "values/ValueLink.h"

namespace values {

class TRefSetStrings;

class TCustomRefSetValue : public TCustomStringsValue {
 public:
  explicit TCustomRefSetValue(platform::TComponent* owner);
  ~TCustomRefSetValue() override;

  platform::TStrings& GetStrings() const override;

  virtual void SourceSetChanged(TValue* sender, TValueEvents events);

  int32_t NumHiddenItems() const { return numHiddenItems_; }
  void SetNumHiddenItems(int32_t n) { numHiddenItems_ = n; }
  TCustomValueSet* SourceValueset() const { return sourceLink_ ? sourceLink_->ValueSet() : nullptr; }
  void SetSourceValueset(TCustomValueSet* set) { sourceLink_->SetValueSet(set); }

 protected:
  // Copies the reference kinds' own references after the base copy.
  void AssignTo(platform::TPersistent& dest) const override;
  // Drops the source link first, so a dying value hears nothing more of its set.
  void ReleaseSourceLink() { sourceLink_.reset(); }

 private:
  mutable std::unique_ptr<TRefSetStrings> setStrings_;
  int32_t numHiddenItems_ = 0;
  std::unique_ptr<TValueSetLink> sourceLink_;
};

class TConfigLookupValue : public TCustomRefSetValue {
 public:
  explicit TConfigLookupValue(platform::TComponent* owner);
  ~TConfigLookupValue() override;

  int32_t GetAsInteger() const override;
  std::string GetText() const override;
  void SetAsInteger(int32_t v) override;
  void BeginUpdate() override;
  void EndUpdate() override;
  void SourceSetChanged(TValue* sender, TValueEvents events) override;

  TCustomLookupValue* TargetValue() const;
  void SetTargetValue(TCustomLookupValue* target);

 protected:
  // Copies the reference kinds' own references after the base copy.
  void AssignTo(platform::TPersistent& dest) const override;

 private:
  void TargetChanged(TValue* sender, TValueEvents events);
  std::unique_ptr<TValueLink> targetLink_;
};

}  // namespace values
