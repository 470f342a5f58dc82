// A frame tick of the device's live graphs allocates nothing: four visible curves and two loops,
// advanced by the running model and repainted at every tick, breaths and restarts included.

#include "tests/curves/GraphFixture.h"
#include "tests/support/AllocationCounter.h"

namespace curves {
namespace {

class GraphAllocation : public testing::GraphTest {};

TEST_F(GraphAllocation, TicksOfTheLiveGraphsAllocateNothing) {
  auto& paw = CurveScale(ventdata::vcsPressure, "P{\\fs80 aw}");
  auto& ptrach = CurveScale(ventdata::vcsPTrach, "Ptrach");
  auto& flow = CurveScale(ventdata::vcsFlow, "Flow");
  auto& vol = CurveScale(ventdata::vcsVolume_L, "V");
  auto& curve1 = Lookup(&paw, &ptrach, "Paw");
  auto& curve2 = Lookup(&flow, nullptr, "Flow");
  Curve(curve1, 1, 10, 10, 349, 160);
  Curve(curve1, 0, 370, 10, 225, 160);
  Curve(curve2, 1, 10, 180, 349, 159);
  Curve(curve2, 0, 370, 180, 225, 159);
  Graph<TVentLoop>(10, 350, 169, 160).SetLookupValue(&Lookup(&paw, &vol, "Paw-V"));
  Graph<TVentLoop>(190, 350, 169, 160).SetLookupValue(&Lookup(&flow, &paw, "Flow-Paw"));
  Model().SetPatient(PS_PatStrength, 1);
  Ventilate(1, 150);  // SIMV with a breathing patient
  Tick(300);          // past the value axes' delay, every buffer made
  alloccount::Start();
  Tick(1000);
  const long allocations = alloccount::Stop();
  EXPECT_EQ(allocations, 0);
}

}  // namespace
}  // namespace curves
