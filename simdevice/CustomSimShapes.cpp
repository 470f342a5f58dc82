/*
 * Ties a list of shapes to the life of the control: scaling, painting and assignment each run the
 * inherited step first and then do the same for the shapes.
 */
#include "simdevice/CustomSimShapes.h"

#include "simdevice/CustomSimLabel.h"
#include "simdevice/TextShapes.h"

namespace simdevice {

void TCustomSimShapes::ChangeScale(int32_t m, int32_t d) {
  TSimControl::ChangeScale(m, d);
  shapes_.Scale(m, d);
}

void TCustomSimShapes::Paint() {
  TSimControl::Paint();
  PaintShapes(Canvas());
}

void TCustomSimShapes::PaintShapes(platform::TCanvas& canvas) {
  if (shapes_.Count() == 0) return;
  shapes_.Paint(canvas, &Strings(), GetValue(), ShapeLookups());
}

void TCustomSimShapes::AssignTo(platform::TPersistent& dest) const {
  TSimControl::AssignTo(dest);
  if (auto* d = dynamic_cast<TCustomSimShapes*>(&dest)) {
    d->SetShapes(shapes_);
  } else if (auto* label = dynamic_cast<TCustomSimLabel*>(&dest)) {
    // The label keeps its own font index and text flags when the list is empty or starts with
    // another kind of shape.
    if (shapes_.Count() == 0) return;
    if (const auto* text = dynamic_cast<const TTextGraphic*>(&shapes_.GetItem(0))) {
      label->SetFontIndex(text->FontIndex);
      label->SetTextFlags(static_cast<int32_t>(text->TextFlags));
    }
  }
}

}  // namespace simdevice
