#pragma once
// The choice list beside a list value being edited: hidden until its value opens for editing,
// then the value's texts from the top row with the chosen row on yellow, and arrows where more
// rows lie above or below. The edit's end hides it again.

#include "simdevice/SimListbox.h"

namespace frontpanel {

class TTSListBox : public simdevice::TSimListbox {
 public:
  explicit TTSListBox(platform::TComponent* owner);

  // The row rectangle of item I from the top row (whether it is shown or not).
  platform::TRect RowRect(int32_t item) const;

 protected:
  void AfterConstruction() override;
  // The edit state alone decides whether the list shows (not the value's Visible).
  void ValueChanged(values::TValue* value, values::TValueEvents events) override;
  void Paint() override;

 private:
  void PaintRows(platform::TCanvas& canvas);
};

}  // namespace frontpanel
