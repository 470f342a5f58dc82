#pragma once
// An integer held by the simulation model, observed through links. Writing a different number
// stores it, lets the model apply it (descendants) and then calls every link in attach order.

#include <cstdint>
#include <vector>

#include "model/VentEnums.h"

namespace model {

class TVentModel;
class TVentModelValueLink;

class TVentModelValue {
 public:
  explicit TVentModelValue(TVentModel& model);
  virtual ~TVentModelValue();
  TVentModelValue(const TVentModelValue&) = delete;
  TVentModelValue& operator=(const TVentModelValue&) = delete;

  // Stores NewValue and announces it when it differs from Value; an equal write does nothing.
  void SetValue(int32_t newValue);
  // SetValue(v), then SetValue(0): a one-step event.
  void Pulse(int32_t v);
  void SetBits(int32_t mask, bool on);
  int BitCount() const;
  // 1 + the number of the highest set bit; 0 when Value is 0.
  int HighestBit() const;

  size_t LinkCount() const;
  TVentModel& Model() const { return model_; }

  // Read directly by subscribers. Written only through SetValue, except where the model takes a
  // write back without announcing it (a refused hold).
  int32_t Value = 0;

 protected:
  // Calls each link attached when the walk starts, in attach order. A link detached by a callback
  // is skipped; one attached by a callback is first called at the next change.
  virtual void Changed(int32_t newValue);

 private:
  friend class TVentModelValueLink;
  void Attach(TVentModelValueLink& link);
  void Detach(TVentModelValueLink& link);
  void Compact();

  TVentModel& model_;
  std::vector<TVentModelValueLink*> links_;  // null entries are links detached during a walk
  int walkDepth_ = 0;
  bool hasHoles_ = false;
};

// A setting: the model converts it into its own units before the links hear of it.
class TVentModelInputValue : public TVentModelValue {
 public:
  TVentModelInputValue(TVentModel& model, TVentSettings index) : TVentModelValue(model), Index(index) {}
  const TVentSettings Index;

 protected:
  void Changed(int32_t newValue) override;
};

class TVentModelLimitValue : public TVentModelValue {
 public:
  TVentModelLimitValue(TVentModel& model, TAlarmLimits index) : TVentModelValue(model), Index(index) {}
  const TAlarmLimits Index;

 protected:
  void Changed(int32_t newValue) override;
};

class TVentModelFlagValue : public TVentModelValue {
 public:
  TVentModelFlagValue(TVentModel& model, TVentFlags index) : TVentModelValue(model), Index(index) {}
  const TVentFlags Index;

 protected:
  void Changed(int32_t newValue) override;
};

class TVentModelPatientValue : public TVentModelValue {
 public:
  TVentModelPatientValue(TVentModel& model, TVentPatientSettings index)
      : TVentModelValue(model), Index(index) {}
  const TVentPatientSettings Index;

 protected:
  void Changed(int32_t newValue) override;
};

class TVentModelMonitorValue : public TVentModelValue {
 public:
  TVentModelMonitorValue(TVentModel& model, TVentMonitorParam index)
      : TVentModelValue(model), Index(index) {}
  const TVentMonitorParam Index;

 protected:
  void Changed(int32_t newValue) override;
};

// One of the three 32-bit alarm message sets; a plain value used as a bit set.
class TVentMessageFlags : public TVentModelValue {
 public:
  using TVentModelValue::TVentModelValue;
};

}  // namespace model
