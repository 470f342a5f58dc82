/*
 * Keeps an ordered, owning list of shapes and moves it between three forms: live objects, text
 * lines and the binary "Items" property. The keyword table is the hub, since copying, loading and
 * saving look up a shape's entry there to create the right class or to name it. Painting walks the
 * list in order, so later shapes cover earlier ones. The optional owner supplies the paint size
 * and is told when Clear or Assign has changed the list. Class registration for the whole shape
 * family sits at the end.
 */
#include "simdevice/Shapes.h"

#include <string>
#include <utility>

#include "platform/core/ClassRegistry.h"
#include "platform/core/Exception.h"
#include "platform/core/Filer.h"
#include "platform/core/MemoryStream.h"
#include "platform/core/StreamReader.h"
#include "platform/core/Strings.h"
#include "simdevice/GeometricShapes.h"
#include "simdevice/LedShape.h"
#include "simdevice/ShapeKeywords.h"
#include "simdevice/TextShapes.h"

namespace simdevice {

namespace {

// The smallest stored shape: a length byte, a three-letter keyword and five values ("LED"),
// or a length byte, "Polygon" and four values. A count that cannot fit is refused before
// anything is read.
constexpr size_t kMinStoredShapeBytes = 24;
// The length is stored in a single byte, so a keyword is cut before it is written. The longest in
// the table, "Rectangle" and "RoundRect", have 9 characters and pass unchanged.
constexpr size_t kMaxStoredKeyword = 63;

// Copies without a clone method: the keyword entry creates an object of the same class, and the
// virtual Assign fills it. A class missing from the table therefore cannot be copied and throws.
std::unique_ptr<TShapeGraphic> CopyOf(const TShapeGraphic& shape) {
  const TShapeKeyword* k = FindShapeKeyword(shape);
  if (!k) throw platform::EInvalidOperation("No shape keyword for a " + shape.ClassName());
  std::unique_ptr<TShapeGraphic> copy = k->Create();
  copy->Assign(shape);
  return copy;
}

}  // namespace

TShapes::~TShapes() = default;

const TShapeGraphic& TShapes::GetItem(int index) const {
  if (index < 0 || index >= Count())
    throw platform::EListError("Shape index out of bounds (" + std::to_string(index) + ")");
  return *items_[static_cast<size_t>(index)];
}

TShapeGraphic& TShapes::GetItem(int index) {
  // Reuses the bounds check of the const overload. Casting const away is sound because this
  // overload runs on a non-const list whose shapes are held as non-const objects.
  return const_cast<TShapeGraphic&>(std::as_const(*this).GetItem(index));
}

void TShapes::Changed() const {
  if (owner_) owner_->ShapesChanged();
}

void TShapes::Clear() {
  if (items_.empty()) return;
  items_.clear();
  Changed();
}

void TShapes::Assign(const platform::TPersistent& source) {
  if (const auto* other = dynamic_cast<const TShapes*>(&source)) {
    // Also covers assigning a list to itself, and spares the owner a repaint when both lists have
    // the same classes and text lines.
    if (SameAs(*other)) return;
    // Shape by shape: the stored form would drop the fills of text shapes.
    std::vector<std::unique_ptr<TShapeGraphic>> copies;
    // The copies are built aside and moved in at the end, so if CopyOf throws halfway the present
    // list is still whole.
    copies.reserve(other->items_.size());
    for (const auto& shape : other->items_) copies.push_back(CopyOf(*shape));
    items_ = std::move(copies);
    Changed();
    return;
  }
  if (const auto* lines = dynamic_cast<const platform::TStrings*>(&source)) {
    // A list that held shapes notifies its owner twice here, once from Clear and once after the
    // new lines are in. The second call is needed because Clear is silent on an empty list.
    Clear();
    for (int i = 0; i < lines->Count(); ++i)
      if (std::unique_ptr<TShapeGraphic> shape = ShapeFromText(lines->Get(i)))
        items_.push_back(std::move(shape));
    Changed();
    return;
  }
  TPersistent::Assign(source);
}

void TShapes::AssignTo(platform::TPersistent& dest) const {
  auto* lines = dynamic_cast<platform::TStrings*>(&dest);
  if (!lines) {
    TPersistent::AssignTo(dest);
    return;
  }
  // ShapeToText throws for a class without a keyword, so EndUpdate is called on both paths;
  // otherwise the string list would be left inside its update. After such an error it holds the
  // lines added so far, its old ones being gone.
  lines->BeginUpdate();
  try {
    lines->Clear();
    for (const auto& shape : items_) lines->Add(ShapeToText(*shape));
  } catch (...) {
    lines->EndUpdate();
    throw;
  }
  lines->EndUpdate();
}

bool TShapes::SameAs(const TShapes& other) const {
  if (Count() != other.Count()) return false;
  for (size_t i = 0; i < items_.size(); ++i) {
    const TShapeGraphic& a = *items_[i];
    const TShapeGraphic& b = *other.items_[i];
    // The class is compared first, so the two text lines are built only for shapes of the same
    // class.
    if (typeid(a) != typeid(b) || ShapeToText(a) != ShapeToText(b)) return false;
  }
  return true;
}

void TShapes::Scale(int32_t numerator, int32_t denominator) {
  for (const auto& shape : items_) shape->Scale(numerator, denominator);
}

void TShapes::Paint(platform::TCanvas& canvas, const platform::TStrings* strings,
                    const values::TValue* value, const TShapeLookups& lookups) const {
  // Asked once per paint, so the shapes of one pass resolve their negative sizes against the same
  // width and height.
  const platform::TSize size = owner_ ? owner_->ShapesPaintSize() : platform::TSize{200, 200};
  // By index: a look-up that changes the list must not leave a dangling iterator.
  for (size_t i = 0; i < items_.size(); ++i)
    items_[i]->Draw(canvas, size.cx, size.cy, owner_, strings, value, lookups);
}

void TShapes::DefineProperties(platform::TFiler& filer) {
  // The same call serves both directions: the first function loads, the second saves. The final
  // condition governs saving, so an empty list leaves no "Items" entry.
  filer.DefineBinaryProperty(
      "Items", [this](platform::TStreamReader& r) { ReadItems(r); },
      [this](platform::TMemoryStream& s) { WriteItems(s); },
      !items_.empty() && filer.Ancestor() == nullptr);
}

void TShapes::ReadItems(platform::TStreamReader& reader) {
  Clear();
  const int32_t n = reader.ReadInt32();
  if (n < 0) throw platform::EReadError("Negative shape count " + std::to_string(n));
  // Weighs the count against the data that remains: with at least 24 bytes per shape, a count of
  // 10 needs 240 more bytes. This stops a damaged count before the loop starts creating shapes.
  reader.CheckCount(n, kMinStoredShapeBytes);
  for (int32_t i = 0; i < n; ++i) {
    const std::string keyword = reader.ReadShortString();
    const TShapeKeyword* k = FindShapeKeyword(keyword);
    // Shapes carry no length of their own: an unknown one cannot be skipped.
    if (!k) throw platform::EReadError("Unknown shape keyword '" + keyword + "'");
    std::unique_ptr<TShapeGraphic> shape = k->Create();
    // The shape joins the list only after its values have loaded. If the data ends inside it, the
    // unique_ptr frees the half-read shape and the list keeps just the complete ones.
    shape->LoadFromStream(reader);
    items_.push_back(std::move(shape));
  }
}

// Must mirror ReadItems byte for byte, as nothing in the data marks where a shape ends. A list
// with a single "LED" takes 28 bytes: 4 for the count, 1 for the length, 3 for the keyword and 20
// for its five values.
void TShapes::WriteItems(platform::TMemoryStream& stream) const {
  stream.WriteInt32(static_cast<int32_t>(items_.size()));
  for (const auto& shape : items_) {
    const TShapeKeyword* k = FindShapeKeyword(*shape);
    if (!k) throw platform::EInvalidOperation("No shape keyword for a " + shape->ClassName());
    const std::string_view keyword = k->Keyword.substr(0, kMaxStoredKeyword);
    stream.WriteByte(static_cast<uint8_t>(keyword.size()));
    stream.WriteBuffer(keyword.data(), keyword.size());
    shape->SaveToStream(stream);
  }
}

// Each call names a class and its parent, and parents come before their descendants; keep that
// order when adding a class. TShapeGraphic and TCustomTextGraphic are registered as parents
// although they have no keyword.
void RegisterShapeClasses() {
  using platform::RegisterClass;
  using platform::TPersistent;
  platform::RegisterCoreClasses();
  RegisterClass<TShapes, TPersistent>("TShapes");
  RegisterClass<TShapeGraphic, TPersistent>("TShapeGraphic");
  RegisterClass<TFillRectGraphic, TShapeGraphic>("TFillRectGraphic");
  RegisterClass<TRectangleGraphic, TFillRectGraphic>("TRectangleGraphic");
  RegisterClass<TRoundRectGraphic, TRectangleGraphic>("TRoundRectGraphic");
  RegisterClass<TEllipseGraphic, TRectangleGraphic>("TEllipseGraphic");
  RegisterClass<TLineGraphic, TShapeGraphic>("TLineGraphic");
  RegisterClass<TPolygonGraphic, TShapeGraphic>("TPolygonGraphic");
  RegisterClass<TBitmapGraphic, TShapeGraphic>("TBitmapGraphic");
  RegisterClass<TCustomTextGraphic, TFillRectGraphic>("TCustomTextGraphic");
  RegisterClass<TTextGraphic, TCustomTextGraphic>("TTextGraphic");
  RegisterClass<TValSymbolGraphic, TCustomTextGraphic>("TValSymbolGraphic");
  RegisterClass<TValueGraphic, TCustomTextGraphic>("TValueGraphic");
  RegisterClass<TValueChangeGraphic, TCustomTextGraphic>("TValueChangeGraphic");
  RegisterClass<TValUnitGraphic, TCustomTextGraphic>("TValUnitGraphic");
  RegisterClass<TValDateGraphic, TCustomTextGraphic>("TValDateGraphic");
  RegisterClass<TValTimeGraphic, TCustomTextGraphic>("TValTimeGraphic");
  RegisterClass<TValLEDGraphic, TShapeGraphic>("TValLEDGraphic");
}

}  // namespace simdevice
