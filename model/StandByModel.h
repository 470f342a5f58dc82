#pragma once
// The mode model of standby: the idle breath phase, no source pressure, no breaths.

#include "model/VentmodeModel.h"

class TStandByModel : public TVentmodeModel {
 public:
  using TVentmodeModel::TVentmodeModel;
  void Activate() override;
};
