#pragma once
// The rotary setting key: the setting as a three-quarter dial (green, yellow while edited)
// with a pointer at the edit value and a marker at the default, the value's edit text in the
// middle and its symbol below (with the unit in brackets while edited). With q7sLED a small
// circle at the bottom left is white while the setting is Marked (or there is none) and yellow
// otherwise; q7sPEEPPlus adds "PEEP+" above a smaller value text.
//
// Its two text lines are its own: line 1 the label, line 2 the value text.

#include <array>
#include <optional>

#include "frontpanel/PotiDial.h"
#include "frontpanel/Q7CustomPoti.h"

namespace frontpanel {

class TTouchPoti : public TQ7CustomPoti {
 public:
  explicit TTouchPoti(platform::TComponent* owner);

  // None while there is no value or it has no number.
  const std::optional<TDialPointer>& Pointer() const { return pointer_; }
  const std::optional<std::array<platform::TPoint, 3>>& DefaultMarker() const { return marker_; }
  std::string_view Label() const { return CaptionLine(0); }
  std::string_view ValueText() const { return CaptionLine(1); }

  // Left, top, width, height.
  static constexpr platform::TRect kPeepPlusRect{21, 23, 21 + 34, 23 + 20};
  static constexpr platform::TRect kValueRect{20, 28, 20 + 36, 28 + 21};
  static constexpr platform::TRect kPeepPlusValueRect{24, 38, 24 + 28, 38 + 19};

 protected:
  void Paint() override;
  void ValueChanged(values::TValue* value, values::TValueEvents events) override;

 private:
  void SetLine(int index, const std::string& text);
  void UpdatePointer(const values::TValue& value);
  void UpdateMarker(const values::TValue& value);
  void UpdateLabel(const values::TValue& value);

  std::optional<TDialPointer> pointer_;
  std::optional<std::array<platform::TPoint, 3>> marker_;
};

}  // namespace frontpanel
