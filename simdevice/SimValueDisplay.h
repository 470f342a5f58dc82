#pragma once
// A value control that shows its value: through its shapes, or without shapes as the value's
// display text in mark-up, drawn in an opaque cell (a solid brush of Color) over the whole
// client area with TextFlags and the control's look-ups. It redraws on every change of what it
// shows (value, text, names, data, unit).

#include "simdevice/CustomSimValue.h"

namespace simdevice {

class TSimValueDisplay : public TCustomSimValue {
 public:
  explicit TSimValueDisplay(platform::TComponent* owner) : TCustomSimValue(owner) {}

  // Storage: Layout only without shapes, Shapes only when there are some.
  bool IsLayoutStored() const { return Shapes().Count() == 0; }
  bool IsShapesStored() const { return Shapes().Count() != 0; }

 protected:
  void ValueChanged(values::TValue* value, values::TValueEvents events) override;
  void Paint() override;
  // Draws the value's text when there are no shapes and a value is bound.
  void PaintValueText(platform::TCanvas& canvas);
};

}  // namespace simdevice
