/*
 * Gives a model one fixed set of ventilator and patient values and runs it by ticks, with a helper
 * that turns seconds into ticks of 55 ms.
 */
#include "tools/modelrun/BenchScenario.h"

#include <cmath>

#include "model/VentModel.h"

using namespace model;

void SetUpBenchScenario(TVentModel& model) {
  model.SetSetting(VS_VENTMODE, 0);     // CMV
  model.SetSetting(VS_FREQCMV, 120);    // 12/min
  model.SetSetting(VS_Ti, 170);         // 1.7 s
  model.SetSetting(VS_VT, 500);
  model.SetSetting(VS_InspFlow, 30);
  model.SetSetting(VS_PEEP, 5);
  model.SetPatient(PS_Compliance, 50);
  model.SetPatient(PS_Resistance, 5);
  model.SetPatient(PS_FREQ, 150);       // 15/min of his own
  model.SetPatient(PS_VtSpn_Target, 400);
  model.SetPatient(PS_PatStrength, 2);
  // Standby ends last, so ventilation starts with every value in place.
  model.SetFlag(VF_STANDBY, false);
}

void RunTicks(TVentModel& model, int64_t ticks) {
  for (int64_t t = 0; t < ticks; ++t) model.Run();
}

int64_t TicksFor(double seconds) {
  // Rounds up: 1 s is 18.18 ticks and gives 19. The small subtraction keeps an exact multiple from
  // gaining a tick through rounding error.
  return static_cast<int64_t>(std::ceil(seconds * 1000.0 / 55.0 - 1e-9));
}
