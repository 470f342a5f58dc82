#pragma once
// Shared pieces of the shape tests: an owner that counts its change notices, a value whose
// readings the test sets, and shape lists made from text lines.

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/StringList.h"
#include "simdevice/ShapeKeywords.h"
#include "simdevice/Shapes.h"
#include "values/Value.h"

namespace shapetest {

using namespace simdevice;

class TCountingOwner : public IShapesOwner {
 public:
  void ShapesChanged() override { ++changes; }
  platform::TSize ShapesPaintSize() const override { return size; }
  int changes = 0;
  platform::TSize size{20, 10};
};

// Every reading a shape makes, set by the test.
class TFixtureValue : public values::TValue {
 public:
  explicit TFixtureValue(platform::TComponent* owner) : TValue(owner) {}
  int32_t GetAsInteger() const override { return number; }
  std::string GetText() const override { return text; }
  std::string GetEditText() const override { return editText; }
  std::string GetSymbolShort() const override { return symbol; }
  std::string GetUnitText() const override { return unit; }
  platform::TDateTime GetDateTime() const override { return dateTime; }

  int32_t number = 0;
  std::string text, editText, symbol, unit;
  platform::TDateTime dateTime = 0;
};

inline void SetLines(platform::TStringList& list, std::initializer_list<std::string> lines) {
  list.Clear();
  for (const std::string& s : lines) list.Add(s);
}

inline std::vector<std::string> LinesOf(const TShapes& shapes) {
  std::vector<std::string> out;
  for (int i = 0; i < shapes.Count(); ++i) out.push_back(ShapeToText(shapes.GetItem(i)));
  return out;
}

inline void Fill(TShapes& shapes, std::initializer_list<std::string> lines) {
  platform::TStringList list;
  SetLines(list, lines);
  shapes.Assign(list);
}

}  // namespace shapetest
