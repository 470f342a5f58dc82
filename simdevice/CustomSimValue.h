#pragma once
// An image control bound to one value of the value framework. The value's announcements turn
// into control state: its Visible switches the control's Active (unless ValueVisible is off;
// the page membership then decides visibility), its Enabled the control's Enabled. Binding
// reports the value's whole state at once. Descendants override ValueChanged to redraw.
//
// Form descriptions bind by Value (a value of a TValueSet, named like "dmQ7Values.MON_PEEPi");
// a value of another kind of set, which makes its values itself, is named by ValueSet and
// ValueIndex instead. While the control is loading ValueIndex only remembers the position; the
// set bound afterwards binds the value at that position.

#include <cstdint>
#include <memory>

#include "simdevice/CustomSimImage.h"
#include "values/ValueEvents.h"

namespace values {
class TCustomValueSet;
class TValue;
class TValueLink;
}  // namespace values

namespace simdevice {

class TCustomSimValue : public TCustomSimImage {
 public:
  explicit TCustomSimValue(platform::TComponent* owner);
  // Detaches from the value first.
  ~TCustomSimValue() override;

  values::TValue* Value() const;
  // Remembers the value's position in its set (-1 in none), then binds it (none unbinds).
  void SetValue(values::TValue* value);
  // The bound value's set, or none.
  values::TCustomValueSet* ValueSet() const;
  // A set other than the current one that holds values binds its value at the remembered
  // position, when the set has that position; anything else changes nothing.
  void SetValueSet(values::TCustomValueSet* set);
  // The bound value's position in its set; -1 without a value or set.
  int32_t ValueIndex() const;
  // While loading only remembers; otherwise binds the current set's value at Index, or
  // unbinds when there is no such value.
  void SetValueIndex(int32_t index);
  int32_t StoredValueIndex() const { return storedValueIndex_; }

  // Whether the value's Visible drives Active; default on.
  bool ValueVisible() const { return valueVisible_; }
  void SetValueVisible(bool on) { valueVisible_ = on; }

  // Storage: Value for a value of a TValueSet; ValueSet and ValueIndex for one of another set.
  bool IsValueStored() const;
  bool IsValueSetStored() const;

  // The value the shapes show.
  values::TValue* GetValue() const override { return Value(); }

 protected:
  // Every announcement of the bound value: Active from veVisible (when ValueVisible), Enabled
  // from veState.
  virtual void ValueChanged(values::TValue* value, values::TValueEvents events);
  // A change of Strings redraws.
  void StringsChanged() override;
  // To another value control: only the bound value.
  void AssignTo(platform::TPersistent& dest) const override;

 private:
  void LinkChanged(values::TValue* value, values::TValueEvents events);

  bool valueVisible_ = true;
  std::unique_ptr<values::TValueLink> link_;
  int32_t storedValueIndex_ = 0;
};

}  // namespace simdevice
