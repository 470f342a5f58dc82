#pragma once
// A mode key of the settings page: its control value is the mode that ConfValue (one of the
// configured start modes) holds, and its caption that mode's name. On while the running mode
// is its mode, editing while the mode dial stands on it.

#include <memory>

#include "frontpanel/TouchButton.h"

namespace values {
class TValueLink;
}

namespace frontpanel {

class TQ7Button_Mode : public TTouchButton {
 public:
  explicit TQ7Button_Mode(platform::TComponent* owner);
  ~TQ7Button_Mode() override;

  values::TValue* ConfValue() const;
  void SetConfValue(values::TValue* value);

  // ControlValue := ConfValue's integer, then the state from the bound value.
  void SyncModeKey();

 protected:
  // SyncModeKey alone.
  void ValueChanged(values::TValue* value, values::TValueEvents events) override;
  void Loaded() override;

 private:
  void ConfChanged(values::TValue* value, values::TValueEvents events);

  std::unique_ptr<values::TValueLink> confLink_;
};

}  // namespace frontpanel
