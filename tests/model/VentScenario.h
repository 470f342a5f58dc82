#pragma once
// A model for scenario tests: acquired fresh, settings written through the public accessors,
// time advanced by ticks or by single 8 ms steps, breath starts and patient efforts recorded
// with the simulated time of their step.

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <utility>
#include <vector>

#include "model/VentModel.h"

using namespace model;

class VentScenario : public ::testing::Test {
 protected:
  struct SettingValue {
    TVentSettings index;
    int32_t value;
  };
  struct PatientValue {
    TVentPatientSettings index;
    int32_t value;
  };

  void SetUp() override {
    model = &TVentModel::Acquire();
    cycle.SetValue(model->Flags[VF_TRIGGER_CYCLE].get());
  }
  void TearDown() override {
    cycle.SetValue(nullptr);
    TVentModel::Release();
  }

  void Set(std::initializer_list<SettingValue> values) {
    for (const SettingValue& v : values) model->SetSetting(v.index, v.value);
  }
  void SetPatient(std::initializer_list<PatientValue> values) {
    for (const PatientValue& v : values) model->SetPatient(v.index, v.value);
  }
  // An adult lung of 50 mL/mbar and 5 mbar/(L/s) without a tube, and a patient who does not
  // breathe unless a test says so.
  void QuietPatient() {
    SetPatient({{PS_Compliance, 50}, {PS_Resistance, 5}, {PS_TubeType, 0}, {PS_PatStrength, 0}});
    SettleLung();
  }
  // Lets the elastance reach its target before ventilation starts (it moves slowly from 0).
  void SettleLung() {
    for (int i = 0; i < 3000; ++i) model->UpdateElastance();
  }
  void Ventilate() { model->SetFlag(VF_STANDBY, false); }

  // Exactly one step: the run loop takes steps while the simulated time is behind the target.
  void StepOnce() {
    model->Clock = model->SimTime - 47;
    model->Run();
  }
  void Steps(int n) {
    for (int i = 0; i < n; ++i) StepOnce();
  }
  void RunSeconds(double seconds) {
    const int64_t ticks = static_cast<int64_t>(seconds * 1000 / 55 + 0.999999);
    for (int64_t i = 0; i < ticks; ++i) model->Run();
  }
  // Steps until the predicate holds, at most maxSteps; true when it held.
  template <typename Pred>
  bool StepUntil(Pred pred, int maxSteps = 20000) {
    for (int i = 0; i < maxSteps; ++i) {
      StepOnce();
      if (pred()) return true;
    }
    return false;
  }
  void ClearEvents() {
    breathStarts.clear();
    breathPhases.clear();
    efforts.clear();
  }
  // Periods between recorded breath starts.
  std::vector<int32_t> BreathIntervals() const {
    std::vector<int32_t> d;
    for (size_t i = 1; i < breathStarts.size(); ++i) d.push_back(breathStarts[i] - breathStarts[i - 1]);
    return d;
  }
  int32_t Mon(TVentMonitorParam index) const { return model->Monitor[index]->Value; }

  TVentModel* model = nullptr;
  std::vector<int32_t> breathStarts;
  std::vector<int32_t> efforts;
  std::vector<int> breathPhases;  // the breath phase each breath started
  TVentModelValueLink cycle{[this](TVentModelValueLink&, int32_t v) {
    if ((v & 2) != 0) {
      breathStarts.push_back(model->SimTime);
      breathPhases.push_back(model->Phase);
    }
    if ((v & 4) != 0) efforts.push_back(model->SimTime);
  }};
};
