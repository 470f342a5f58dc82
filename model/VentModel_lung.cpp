// The one-compartment lung behind a linear airway resistance and a tube whose pressure drop
// grows with the square of the flow.
#include <algorithm>
#include <cmath>

#include "model/VentModel.h"

namespace {
// The ventilator's own resistances, only in the flow solve: 1 mbar/(L/s) in, 0.5 out.
constexpr double kInspResistance = 0.125;
constexpr double kExpResistance = 0.0625;
// Inspiratory flow rises by at most 120 L/min per step.
constexpr double kMaxFlowRise = 160;
}  // namespace

void TVentModel::StepLung() {
  // Implicit in the volume: F solves PatTubeK * F * |F| + b * F = a, which stays stable for the
  // stiffest lungs and the largest flows.
  const float a = static_cast<float>(static_cast<double>(PTarget) + Pmus -
                                     static_cast<double>(LungVolume) * Elastance);
  float b = static_cast<float>(static_cast<double>(Elastance) + Resistance);
  const double k = PatTubeK;
  float f;
  if (a > 0) {
    b = static_cast<float>(b + kInspResistance);
    if (k == 0) {
      f = static_cast<float>(static_cast<double>(a) / b);
    } else {
      f = static_cast<float>((std::sqrt(static_cast<double>(b) * b + 4 * k * a) - b) / (2 * k));
    }
    f = std::min(FlowLimit, f);
    f = static_cast<float>(std::min(static_cast<double>(Flow) + kMaxFlowRise, static_cast<double>(f)));
  } else {
    b = static_cast<float>(b + kExpResistance);
    if (k == 0) {
      f = static_cast<float>(static_cast<double>(a) / b);
    } else {
      f = static_cast<float>((b - std::sqrt(static_cast<double>(b) * b - 4 * k * a)) / (2 * k));
    }
    f = std::max(f, -LungVolume);  // no flow leaves an empty lung
  }
  // The pressure at the connection: tube drop, resistive drop and the elastic pressure, with the
  // volume before this step's flow.
  const double fd = f;
  Paw = static_cast<float>(fd * std::fabs(fd) * k + fd * (static_cast<double>(Resistance) + Elastance) +
                           static_cast<double>(LungVolume) * Elastance - Pmus);
  Flow = f;
  LungVolume = static_cast<float>(std::max(0.0, static_cast<double>(LungVolume) + f));
  UpdateElastance();
}

void TVentModel::UpdateElastance() {
  Elastance = static_cast<float>(static_cast<double>(Elastance) +
                                 (static_cast<double>(ElastanceTarget) - Elastance) * 0.003);
}
