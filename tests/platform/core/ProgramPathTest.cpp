/*
 * Checks that ProgramFileName gives the absolute path of the running test binary and that
 * ProgramFolder cuts a path down to its folder.
 */
#include "platform/core/ProgramPath.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace platform {
namespace {

TEST(ProgramPath, TheProgramFileIsTheRunningBinaryWhereverItWasStartedFrom) {
  const std::string self = ProgramFileName();
  ASSERT_FALSE(self.empty());
  EXPECT_TRUE(std::filesystem::path(self).is_absolute());
  // Ties the test to the name of its executable; renaming the build target means changing it here
  // too.
  EXPECT_EQ(std::filesystem::path(self).filename(), "platform_core_tests");
  EXPECT_EQ(ProgramFolder(self), std::filesystem::path(self).parent_path().string());
  // A bare file name has no folder part, so the result is empty.
  EXPECT_EQ(ProgramFolder("kaveo7"), "");
}

}  // namespace
}  // namespace platform
