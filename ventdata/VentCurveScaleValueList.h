#pragma once
// The registry of every curve scale value, re-ranged together at every breath.

#include <vector>

namespace ventdata {

class TVentScaleValue;

class TVentCurveScaleValueList {
 public:
  void Add(TVentScaleValue& scale);
  void Remove(TVentScaleValue& scale);
  // UpdateScale of every registered scale, in registration order.
  void UpdateScales();
  const std::vector<TVentScaleValue*>& Scales() const { return scales_; }

 private:
  std::vector<TVentScaleValue*> scales_;  // not owned, each once
  std::vector<TVentScaleValue*> scratch_;  // UpdateScales' copy
};

extern TVentCurveScaleValueList* VentCurveScaleValueList;
void CreateVentCurveScaleValueList();
void FreeVentCurveScaleValueList();

}  // namespace ventdata
