#pragma once
// The mode model of standby: the idle breath phase, no source pressure, no breaths.

#include "model/VentmodeModel.h"

namespace model {

class TStandByModel : public TVentmodeModel {
 public:
  using TVentmodeModel::TVentmodeModel;
  void Activate() override;
};

}  // namespace model
