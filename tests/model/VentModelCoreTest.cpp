// The shared model's lifetime, run cadence and batch ending, and standby entry and exit.
#include <gtest/gtest.h>

#include "model/VentModel.h"

namespace {

TEST(VentModelLifetime, AcquireCreatesOnceAndTheLastReleaseFrees) {
  ASSERT_EQ(VentModel, nullptr);
  TVentModel& a = TVentModel::Acquire();
  EXPECT_EQ(VentModel, &a);
  TVentModel& b = TVentModel::Acquire();
  EXPECT_EQ(&a, &b);
  EXPECT_EQ(a.RefCount, 2);
  TVentModel::Release();
  EXPECT_EQ(VentModel, &a);
  TVentModel::Release();
  EXPECT_EQ(VentModel, nullptr);
  TVentModel::Release();  // nothing left: does nothing
  EXPECT_EQ(VentModel, nullptr);
}

}  // namespace
