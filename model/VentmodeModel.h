#pragma once
// Base of the mode models: one object per ventilation mode, holding nothing but its model. The
// current one decides when breaths start and which breath phase they use; the timing and
// pressure targets it computes live in the model.

#include <cstdint>

namespace model {

class TVentModel;

class TVentmodeModel {
 public:
  explicit TVentmodeModel(TVentModel& model) : Model(model) {}
  virtual ~TVentmodeModel() = default;
  TVentmodeModel(const TVentmodeModel&) = delete;
  TVentmodeModel& operator=(const TVentmodeModel&) = delete;

  // Recomputes the mode's timing and pressures from the settings; called at activation and
  // after every setting change.
  virtual void SettingsChanged();
  // Makes this model current and installs its breath check.
  virtual void Activate();
  virtual void StartBreath();
  // Dir -1 expiratory, +1 inspiratory, 0 release; Elapsed is the time already spent in the
  // held phase. False when the mode refuses the hold.
  virtual bool Hold(int8_t dir, int32_t& elapsed);

  TVentModel& Model;
};

}  // namespace model
