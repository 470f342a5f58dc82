#pragma once

namespace model {

// Low-pass filter of the expired volume per second: the same three stages as the integer
// filter, with the first stage kept in single precision and the later two rounded to whole
// numbers.

class TFloatBesselFilter {
 public:
  void Reset(float v);
  void Add(float v);
  float Output();

  float Sum = 0;
  float X1 = 0, X2 = 0;
  float S0 = 0, S1 = 0, S2 = 0;
  float Y0 = 0, Y1 = 0, Y2 = 0;
  float T1 = 0, T2 = 0;
  float Z0 = 0, Z1 = 0, Z2 = 0;
};

}  // namespace model
