#pragma once
// A scale value with numbers set by the test and a unit text of its own, and an owner control
// that counts the repaints its axes ask for.

#include <string>

#include "curves/GraphInterfaces.h"
#include "platform/core/Component.h"
#include "ventdata/VentScaleValue.h"

namespace curves::testing {

class TTestScaleValue : public ventdata::TVentScaleValue {
 public:
  explicit TTestScaleValue(platform::TComponent* owner) : ventdata::TVentScaleValue(owner) {}
  std::string GetUnitText() const override { return unit; }
  std::string unit;
};

inline platform::TOwned<TTestScaleValue> MakeScaleValue(int32_t min, int32_t max, int32_t step, int32_t minor,
                                                        const std::string& unit = "") {
  auto v = platform::CreateUnowned<TTestScaleValue>();
  v->SetScale(min, max, step, minor);
  v->unit = unit;
  return v;
}

struct TRepaintCounter : IScaleOwner {
  void RepaintCursors() override { ++repaints; }
  int repaints = 0;
};

}  // namespace curves::testing
