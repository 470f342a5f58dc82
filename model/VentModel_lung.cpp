// The one-compartment lung behind a linear airway resistance and a tube whose pressure drop
// grows with the square of the flow.
#include <algorithm>
#include <cmath>

#include "model/VentModel.h"

namespace model {

namespace {
// The ventilator's own resistances, only in the flow solve: 1 mbar/(L/s) in, 0.5 out.
constexpr double kInspResistance = 0.125;
constexpr double kExpResistance = 0.0625;
// Inspiratory flow rises by at most 120 L/min per step.
constexpr double kMaxFlowRise = 160;
// The lung's total capacity above its relaxed volume, 0.1 mL: 6 L, a large adult's total lung
// capacity less the volume it keeps at rest. Beyond it the lung stiffens sharply (1 mbar per
// mL), so that no pressure or patient effort fills it further than that.
constexpr double kLungCapacity = 60000;
constexpr double kOverstretchElastance = 1;
}  // namespace

void TVentModel::StepLung() {
  // Implicit in the volume: F solves PatTubeK * F * |F| + b * F = a, which stays stable for the
  // stiffest lungs and the largest flows.
  const double overstretch = std::max(0.0, static_cast<double>(LungVolume) - kLungCapacity);
  const double elastic = static_cast<double>(LungVolume) * Elastance + overstretch * kOverstretchElastance;
  const double stiffness = Elastance + (overstretch > 0 ? kOverstretchElastance : 0.0);
  const float a = static_cast<float>(static_cast<double>(PTarget) + Pmus - elastic);
  float b = static_cast<float>(stiffness + Resistance);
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
  Paw = static_cast<float>(fd * std::fabs(fd) * k + fd * (static_cast<double>(Resistance) + stiffness) +
                           elastic - Pmus);
  Flow = f;
  LungVolume = static_cast<float>(std::max(0.0, static_cast<double>(LungVolume) + f));
  UpdateElastance();
}

void TVentModel::UpdateElastance() {
  Elastance = static_cast<float>(static_cast<double>(Elastance) +
                                 (static_cast<double>(ElastanceTarget) - Elastance) * 0.003);
}

}  // namespace model
