/*
 * Ties the keywords of the shape language to the concrete shape classes and converts between a
 * shape and its text line. One constant table serves both directions: text finds its entry by
 * keyword and is built through that entry's factory, while a shape finds its entry by its dynamic
 * class. The values after the keyword are left to the shape's own ReadFromText and WriteToText.
 */
#include "simdevice/ShapeKeywords.h"

#include <array>

#include "platform/core/Exception.h"
#include "simdevice/GeometricShapes.h"
#include "simdevice/LedShape.h"
#include "simdevice/TextShapes.h"
#include "values/SplitToken.h"

namespace simdevice {

namespace {

template <class T>
std::unique_ptr<TShapeGraphic> Make() {
  return std::make_unique<T>();
}

// The pointer to Make<T> gives each entry a factory with one common signature, so callers can
// create a shape without naming its class.
template <class T>
constexpr TShapeKeyword Entry(std::string_view keyword) {
  return TShapeKeyword{keyword, &typeid(T), &Make<T>};
}

constexpr std::array kKeywords{
    Entry<TFillRectGraphic>("FillRect"),   Entry<TRectangleGraphic>("Rectangle"),
    Entry<TRoundRectGraphic>("RoundRect"), Entry<TEllipseGraphic>("Ellipse"),
    Entry<TLineGraphic>("Line"),           Entry<TPolygonGraphic>("Polygon"),
    Entry<TBitmapGraphic>("Bitmap"),       Entry<TTextGraphic>("Label"),
    Entry<TValSymbolGraphic>("Sym"),       Entry<TValueGraphic>("Val"),
    Entry<TValueChangeGraphic>("ValC"),    Entry<TValUnitGraphic>("Unit"),
    Entry<TValDateGraphic>("Date"),        Entry<TValTimeGraphic>("Time"),
    Entry<TValLEDGraphic>("LED"),
};
static_assert(kKeywords.size() == 15);

}  // namespace

std::span<const TShapeKeyword> ShapeKeywords() { return kKeywords; }

const TShapeKeyword* FindShapeKeyword(std::string_view keyword) {
  for (const TShapeKeyword& k : kKeywords)
    if (k.Keyword == keyword) return &k;
  return nullptr;
}

const TShapeKeyword* FindShapeKeyword(const TShapeGraphic& shape) {
  // typeid on the reference yields the dynamic class and the comparison is exact: a
  // TRectangleGraphic finds "Rectangle", not the "FillRect" of its base class, whatever the order
  // of the table.
  for (const TShapeKeyword& k : kKeywords)
    if (*k.Class == typeid(shape)) return &k;
  return nullptr;
}

std::unique_ptr<TShapeGraphic> ShapeFromText(std::string line) {
  std::string keyword;
  if (!values::SplitToken(' ', line, keyword)) return nullptr;
  const TShapeKeyword* k = FindShapeKeyword(keyword);
  if (!k) return nullptr;
  std::unique_ptr<TShapeGraphic> shape = k->Create();
  shape->ReadFromText(line);  // a short line sets only its leading values
  return shape;
}

std::string ShapeToText(const TShapeGraphic& shape) {
  const TShapeKeyword* k = FindShapeKeyword(shape);
  if (!k) throw platform::EInvalidOperation("No shape keyword for a " + shape.ClassName());
  std::string values;
  shape.WriteToText(values);
  std::string s(k->Keyword);
  s += ' ';
  s += values;
  return s;
}

}  // namespace simdevice
