#pragma once
// Stand-ins for the graph controls that record what the registries ask of them.

#include <functional>
#include <string>
#include <vector>

#include "curves/GraphInterfaces.h"
#include "curves/VentCurveList.h"
#include "curves/VentTimeScaleValue.h"
#include "curves/VentTrendList.h"

namespace curves::testing {

// A shared journal: "name:call(args)" in the order the calls came.
using TJournal = std::vector<std::string>;

class TFakeCurve : public ILiveCurve {
 public:
  TFakeCurve(TJournal& j, std::string n, int32_t period) : journal(j), name(std::move(n)), period(period) {
    VentCurves->TimeScaleValue(period);
    VentCurves->AddCurve(*this);
  }
  ~TFakeCurve() {
    // The registry may already be gone when a fake dies late in a test; the check keeps the
    // destructor from calling through a null pointer.
    if (VentCurves) VentCurves->Remove(*this);
  }
  void AdvanceTo(uint16_t index) override {
    journal.push_back(name + ":advance(" + std::to_string(index) + ")");
    lastIndex = index;
    // The hook runs after the entry and lastIndex are written, so a test's callback already sees
    // this advance in both.
    if (onAdvance) onAdvance();
  }
  void RestartSweep(bool clear) override {
    // The sync state is read from the period's shared time scale at the moment of the call. A
    // clearing restart is logged as "clear" whatever that state is.
    const bool synced = VentCurves->TimeScaleValue(period).Synced();
    journal.push_back(name + ":restart(" + (clear ? "clear" : synced ? "synced" : "unsynced") + ")");
  }
  // Answered without a journal entry, so a registry may ask at any time without changing the
  // expected sequence.
  int32_t GetMaxPeriod() const override { return period; }
  bool Freeze() override {
    journal.push_back(name + ":freeze");
    frozen = true;
    return true;
  }
  bool Unfreeze(uint16_t index) override {
    journal.push_back(name + ":unfreeze(" + std::to_string(index) + ")");
    // Returns whether the curve was frozen before the call, so a second unfreeze in a row gives
    // false.
    const bool was = frozen;
    frozen = false;
    return was;
  }
  void ShowCursor(int i, int32_t v) override {
    journal.push_back(name + ":show(" + std::to_string(i) + "," + std::to_string(v) + ")");
  }
  void HideCursor(int i) override { journal.push_back(name + ":hide(" + std::to_string(i) + ")"); }

  TJournal& journal;
  std::string name;
  int32_t period;
  uint16_t lastIndex = 0;
  bool frozen = false;
  std::function<void()> onAdvance;
};

class TFakeLoop : public ILiveLoop {
 public:
  TFakeLoop(TJournal& j, std::string n) : journal(j), name(std::move(n)) { VentCurves->AddLoop(*this); }
  ~TFakeLoop() {
    if (VentCurves) VentCurves->Remove(*this);
  }
  void AdvanceTo(uint16_t index) override { journal.push_back(name + ":advance(" + std::to_string(index) + ")"); }
  void NewBreath(bool capture) override { journal.push_back(name + (capture ? ":breath(capture)" : ":breath")); }
  void ClearReference() override { journal.push_back(name + ":clearref"); }

  TJournal& journal;
  std::string name;
};

// The entries carry no name prefix, so two of these on one journal cannot be told apart.
class TFakeTrendGraph : public ITrendGraph {
 public:
  explicit TFakeTrendGraph(TJournal& j) : journal(j) { VentTrends->Add(*this); }
  ~TFakeTrendGraph() {
    if (VentTrends) VentTrends->Remove(*this);
  }
  void NewPoint() override { journal.push_back("point"); }
  void RangeChanged() override { journal.push_back("range"); }
  void SetCursor(bool shown, int32_t v) override {
    journal.push_back(shown ? "cursor(" + std::to_string(v) + ")" : "nocursor");
  }
  TJournal& journal;
};

}  // namespace curves::testing
