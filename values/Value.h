#pragma once
// TValue: a named component that holds (or stands for) one integer, shows it as text, can be
// opened for editing and tells its observers of every change: its value set first, then its
// own OnChange, then its links.

#include <cstdint>
#include <string>
#include <utility>

#include "platform/core/DateTime.h"
#include "platform/core/ScopeGuard.h"
#include "platform/core/Stream.h"
#include "platform/core/Strings.h"
#include "values/ValueLinkComponent.h"

namespace values {

class TValue : public TValueLinkComponent {
 public:
  explicit TValue(platform::TComponent* owner);
  ~TValue() override;

  // --- the virtual operations; the kinds override them by these names ---
  void ValuesLoaded() override;
  virtual void BeginEdit();
  virtual void CancelEdit();
  virtual bool ConfirmEdit();
  virtual bool Step(int32_t delta, int32_t& count);
  virtual int32_t GetAsInteger() const;
  virtual std::string GetText() const;
  virtual int32_t GetEditValue() const;
  virtual int32_t GetIntMin() const;
  virtual int32_t GetIntMax() const;
  virtual int32_t GetIntDefault() const;
  virtual TValue* GetLimit(int index) const;  // 0 lower, 1 upper limit reference
  virtual platform::TStrings& GetStrings() const;
  virtual std::string GetSymbolShort() const;
  virtual std::string GetSymbolLong() const;
  virtual platform::TDateTime GetDateTime() const;
  virtual std::string GetUnitText() const;
  virtual void Change(TValueEvents events);
  virtual bool IsTransient() const;
  virtual void LoadState(platform::TStream& stream);
  virtual void SetAsInteger(int32_t v);
  virtual void SetEditValue(int32_t v);
  virtual void SetLiveEdit(bool b);
  virtual void SetIntDefault(int32_t v);
  virtual void SetLimit(int index, TValue* value);
  virtual void SetSymbolShort(const std::string& s);
  virtual void SetSymbolLong(const std::string& s);
  virtual void SetTag(int32_t v);
  virtual void SaveState(platform::TStream& stream);
  virtual void BeginUpdate();
  virtual void EditAt(int level);
  virtual bool CancelViaStack();
  virtual bool ConfirmViaStack();
  virtual bool IsEditing() const;
  virtual std::string GetEditText() const;
  virtual void EndUpdate();
  virtual void FormatValue(int32_t v, std::string& s) const;
  virtual void SetRange(int32_t min, int32_t max);

  // --- plain operations ---
  int32_t AsInteger() const { return GetAsInteger(); }
  bool GetAsBoolean() const { return GetAsInteger() != 0; }
  bool GetEnabled() const { return (flags_ & kEnabled) != 0; }
  void SetEnabled(bool b);
  bool GetVisible() const { return (flags_ & kVisible) != 0; }
  void SetVisible(bool b);
  bool GetMarked() const { return (flags_ & kMarked) != 0; }
  void SetMarked(bool b);
  bool GetLiveEdit() const { return (flags_ & kLiveEdit) != 0; }
  TValueStyles Styles() const { return styles_; }
  void SetStyles(TValueStyles s) { styles_ = s; }
  // The tag is the component's (TComponent::Tag); setting it through SetTag announces veTag.
  uint8_t Flags() const { return flags_; }
  int32_t UpdateCount() const { return updateCount_; }

  TCustomValueSet* ValueSet() const { return valueSet_; }
  void SetValueSet(TCustomValueSet* set);
  int GetPositionIndex() const;
  void SetPositionIndex(int p);

  void EditAtWith(int level, int32_t value);
  void SetIntMin(int32_t v) { SetRange(v, GetIntMax()); }
  void SetIntMax(int32_t v) { SetRange(GetIntMin(), v); }
  // Moves every link of Source to this value (a design-time action).
  void SetDevTrensferLinksFrom(TValue* source);

  void Assign(const platform::TPersistent& source) override;

  static constexpr uint8_t kEnabled = 0x1, kVisible = 0x2, kMarked = 0x4, kLiveEdit = 0x8;

 protected:
  // The copy protocol: range, default, limit references, symbols, then styles, tag and flags
  // as they are; never the integer. Raises the platform's assignment error for a non-value.
  void AssignTo(platform::TPersistent& dest) const override;
  // After its own properties are read, a value nested in a value set joins it.
  void ReadState(platform::TReader& reader) override;
  void Loaded() override;

  // Lookup values take over the flags and tag of the value they stand for.
  void SetFlagsRaw(uint8_t f) { flags_ = f; }
  void SetTagRaw(int32_t t) { platform::TComponent::SetTag(t); }
  bool Editing() const { return editing_; }

 private:
  friend class TCustomValueSet;
  void SetFlag(uint8_t bit, bool on, TValueEvents events);

  TCustomValueSet* valueSet_ = nullptr;  // not owning
  int32_t updateCount_ = 0;
  TValueEvents pendingEvents_;
  uint8_t flags_ = kEnabled | kVisible;
  TValueStyles styles_;
  bool editing_ = false;
};

// Runs Work inside BeginUpdate ... EndUpdate of Value; the EndUpdate runs also when Work throws.
template <class Work>
void WithUpdate(TValue& value, Work&& work) {
  value.BeginUpdate();
  platform::WithEnd(std::forward<Work>(work), [&] { value.EndUpdate(); });
}

}  // namespace values
