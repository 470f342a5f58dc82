#pragma once
// The vector shapes a shapes control paints over its background, in list order. Form
// descriptions hold them as the binary property "Items" (little-endian):
//   a 32-bit count, then per shape its keyword as a length byte and its characters, then its
//   values as 32-bit integers in the order of its text line ("Polygon": BrushColor, PenColor,
//   PenWidth, the point count N, then N pairs x, y).
// As a string list they are one shape per line (ShapeToText).

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/Persistent.h"
#include "simdevice/ShapeGraphic.h"

namespace platform {
class TFiler;
}

namespace simdevice {

class TShapes : public platform::TPersistent {
 public:
  // Owner (the shapes control) is told of every change and gives the paint size.
  explicit TShapes(IShapesOwner* owner = nullptr) : owner_(owner) {}
  ~TShapes() override;

  IShapesOwner* Owner() const { return owner_; }
  int Count() const { return static_cast<int>(items_.size()); }
  // EListError outside 0 .. Count - 1.
  TShapeGraphic& GetItem(int index);
  const TShapeGraphic& GetItem(int index) const;

  // Frees every shape; tells the owner when there were any.
  void Clear();
  // From another list: unless SameAs, a copy of each shape, then the owner is told. From a
  // string list: Clear, then every line that names a shape, then the owner is told (a value
  // that is not an integer stops there with an EConvertError; the shapes before it stay).
  // Anything else is the framework's assignment error.
  void Assign(const platform::TPersistent& source) override;
  // Same count and, position by position, the same class and the same text line.
  bool SameAs(const TShapes& other) const;
  // Every shape's Scale.
  void Scale(int32_t numerator, int32_t denominator);
  // Every shape in list order, in the owner's client size (200 x 200 without an owner). The
  // canvas keeps the pen, brush and font that the last shape set up.
  void Paint(platform::TCanvas& canvas, const platform::TStrings* strings,
             const values::TValue* value, const TShapeLookups& lookups) const;

  // "Items" (written when the list is not empty and the writer has no ancestor).
  void DefineProperties(platform::TFiler& filer) override;
  // Replaces the list (Clear first). An unknown keyword, a bad count or values running past
  // the end is an EReadError; the shapes read before it stay.
  void ReadItems(platform::TStreamReader& reader);
  void WriteItems(platform::TMemoryStream& stream) const;

 protected:
  // Only to a string list: one line per shape.
  void AssignTo(platform::TPersistent& dest) const override;

 private:
  void Changed() const;
  IShapesOwner* owner_;
  std::vector<std::unique_ptr<TShapeGraphic>> items_;
};

// Registers TShapes and the shape classes under their names; calling it again does nothing.
void RegisterShapeClasses();

}  // namespace simdevice
