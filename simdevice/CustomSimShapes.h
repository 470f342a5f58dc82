#pragma once
// A simulated control that paints a list of vector shapes over its background: texts of its
// strings and of the value it shows, rectangles, lines, bitmaps and LEDs, each resolved
// through the control's look-ups of the screen's tables at paint time.

#include "simdevice/ShapeGraphic.h"
#include "simdevice/Shapes.h"
#include "simdevice/SimControl.h"

namespace values {
class TValue;
}

namespace simdevice {

class TCustomSimShapes : public TSimControl, public IShapesOwner {
 public:
  explicit TCustomSimShapes(platform::TComponent* owner) : TSimControl(owner) {}

  TShapes& Shapes() { return shapes_; }
  const TShapes& Shapes() const { return shapes_; }
  // Copies the list (nothing changes when it is the same).
  void SetShapes(const TShapes& shapes) { shapes_.Assign(shapes); }

  // The value the shapes show; none here (the value controls answer their bound value).
  virtual values::TValue* GetValue() const { return nullptr; }

  // The bounds and font as the framework scales them, then the shapes by the same ratio.
  void ChangeScale(int32_t m, int32_t d) override;

  // The list changed: repaint.
  void ShapesChanged() override { Invalidate(); }
  platform::TSize ShapesPaintSize() const override { return {ClientWidth(), ClientHeight()}; }

 protected:
  // The simulated control's paint (border, background), then the shapes.
  void Paint() override;
  // The shapes on Canvas with Strings, the four look-ups and GetValue.
  void PaintShapes(platform::TCanvas& canvas);
  // To another shapes control also the shapes; to a label whose source starts with a label
  // shape that shape's font index and text flags.
  void AssignTo(platform::TPersistent& dest) const override;

 private:
  TShapes shapes_{this};
};

}  // namespace simdevice
