#pragma once
// The mode models of the ventilating modes. Each decides when its breaths start, which breath
// phase they use and when the phases end; the timing and pressure targets live in the model.
//
//   TVCModeModel (volume breaths, volume-targeted pressure adaptation, volume hold)
//     TCMVModel, TApnoeaVntModel, TSIMVModel > TMMVModel
//   TPCModeModel (pressure breaths)
//     TCPAPModel > TPPSModel, TBIPAPModel, TBIPAPAssistModel, TNeoApnoeaVentModel, TAPRVModel

#include <cstdint>

#include "model/VentmodeModel.h"

namespace model {

class TVCModeModel : public TVentmodeModel {
 public:
  using TVentmodeModel::TVentmodeModel;
  void SettingsChanged() override {}
  void Activate() override;
  void StartBreath() override;
  bool Hold(int8_t dir, int32_t& elapsed) override;
  // Flow (0.1 mL per step) and volume (0.1 mL) of the next volume breath.
  virtual float GetInspFlow();
  virtual float GetTidalVolume();
};

class TCMVModel : public TVCModeModel {
 public:
  using TVCModeModel::TVCModeModel;
  void SettingsChanged() override;
  void Activate() override;
};

class TApnoeaVntModel : public TVCModeModel {
 public:
  using TVCModeModel::TVCModeModel;
  void SettingsChanged() override;
  void Activate() override;
  float GetInspFlow() override;
  float GetTidalVolume() override;
};

class TSIMVModel : public TVCModeModel {
 public:
  using TVCModeModel::TVCModeModel;
  void SettingsChanged() override;
  void Activate() override;
  void StartBreath() override;
  float GetTidalVolume() override;
};

class TMMVModel : public TSIMVModel {
 public:
  using TSIMVModel::TSIMVModel;
  void Activate() override;
};

class TPCModeModel : public TVentmodeModel {
 public:
  using TVentmodeModel::TVentmodeModel;
  void SettingsChanged() override {}
  void StartBreath() override {}
};

class TCPAPModel : public TPCModeModel {
 public:
  using TPCModeModel::TPCModeModel;
  void SettingsChanged() override;
  void Activate() override;
  void StartBreath() override;
  bool Hold(int8_t dir, int32_t& elapsed) override;
};

class TPPSModel : public TCPAPModel {
 public:
  using TCPAPModel::TCPAPModel;
  void Activate() override;
  void StartBreath() override;
  bool Hold(int8_t dir, int32_t& elapsed) override;
};

class TBIPAPModel : public TPCModeModel {
 public:
  using TPCModeModel::TPCModeModel;
  void SettingsChanged() override;
  void Activate() override;
  void StartBreath() override;
  bool Hold(int8_t dir, int32_t& elapsed) override;
};

class TBIPAPAssistModel : public TPCModeModel {
 public:
  using TPCModeModel::TPCModeModel;
  void SettingsChanged() override;
  void Activate() override;
  void StartBreath() override;
  bool Hold(int8_t dir, int32_t& elapsed) override;
};

class TNeoApnoeaVentModel : public TPCModeModel {
 public:
  using TPCModeModel::TPCModeModel;
  void SettingsChanged() override;
  void Activate() override;
  void StartBreath() override;
  bool Hold(int8_t dir, int32_t& elapsed) override;
};

class TAPRVModel : public TPCModeModel {
 public:
  using TPCModeModel::TPCModeModel;
  void SettingsChanged() override;
  void Activate() override;
  void StartBreath() override;
  bool Hold(int8_t dir, int32_t& elapsed) override;
};

}  // namespace model
