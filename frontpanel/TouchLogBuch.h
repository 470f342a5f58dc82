#pragma once
// The logbook view: nine entries (time and text) from TopRow with the selected one framed,
// arrows where more entries lie above or below, and a pane of the 16 settings as they were at
// the selected entry. It shows the logbook VentLogger; while the view shows, the logbook is
// open for editing at level 0, so the knob moves the selection (and the settings replay); the
// edit closes when the view no longer shows.

#include <cstdint>

#include "simdevice/SimListbox.h"

namespace frontpanel {

class TTouchLogBuch : public simdevice::TSimListbox {
 public:
  explicit TTouchLogBuch(platform::TComponent* owner);

  // The first entry shown.
  int32_t TopRow() const { return topRow_; }

  // The time format of the header and the entries.
  static constexpr const char* kTimeFormat = "dd.mm hh:nn";

 protected:
  void AfterConstruction() override;
  // As every value display, then on veText TopRow follows the selected entry.
  void ValueChanged(values::TValue* value, values::TValueEvents events) override;
  void ShowingChanged() override;
  void Paint() override;

 private:
  void PaintArrows(platform::TCanvas& canvas, int32_t entries);
  void PaintSettings(platform::TCanvas& canvas);
  void PaintEntries(platform::TCanvas& canvas, int32_t entries);

  int32_t topRow_ = 0;
  bool opened_ = false;
};

}  // namespace frontpanel
