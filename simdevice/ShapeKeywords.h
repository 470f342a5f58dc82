#pragma once
// The shape language: the 15 keywords with their classes, and one shape per text line
// ("Val 0, 0, 248, -1, -1, -1, 2, 1": the keyword, a space, the values joined by ", ").

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <typeinfo>

#include "simdevice/ShapeGraphic.h"

namespace simdevice {

struct TShapeKeyword {
  std::string_view Keyword;
  const std::type_info* Class;
  std::unique_ptr<TShapeGraphic> (*Create)();
};

// In the order "FillRect", "Rectangle", "RoundRect", "Ellipse", "Line", "Polygon", "Bitmap",
// "Label", "Sym", "Val", "ValC", "Unit", "Date", "Time", "LED".
std::span<const TShapeKeyword> ShapeKeywords();
// Matched exactly, case included; null when the keyword is not one of them.
const TShapeKeyword* FindShapeKeyword(std::string_view keyword);
// The entry of Shape's own class; null for a class that has no keyword.
const TShapeKeyword* FindShapeKeyword(const TShapeGraphic& shape);

// The keyword is cut off at the first space; none when it is not in the table (a line that
// begins with a space has none). A value that is not an integer is an EConvertError.
std::unique_ptr<TShapeGraphic> ShapeFromText(std::string line);
// The keyword, one space and the values. EInvalidOperation for a class without a keyword.
std::string ShapeToText(const TShapeGraphic& shape);

}  // namespace simdevice
