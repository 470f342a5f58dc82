#pragma once
// An alarm-limit key: the limit symbol across one edge (the lower limit's on the left with
// sclGlyphTop, else the upper limit's on the right; both limits' when a value is bound) and the
// limit's edit text right-aligned beside it.

#include "frontpanel/TouchButton.h"

namespace frontpanel {

class TTouchAlarmBut : public TTouchButton {
 public:
  explicit TTouchAlarmBut(platform::TComponent* owner) : TTouchButton(owner) {}

  // The bitmap of the symbol: 21 with a value, else 20 with sclGlyphTop, else 19.
  int32_t SymbolBitmap() const;

 protected:
  void Paint() override;
  // As every key, then on veText the caption := the value's edit text.
  void ValueChanged(values::TValue* value, values::TValueEvents events) override;
};

}  // namespace frontpanel
