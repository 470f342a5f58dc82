/*
 * Checks that WithEnd runs its second callable after the first, whether the first returns or
 * throws, and which exception reaches the caller.
 */
#include "platform/core/ScopeGuard.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace {

using platform::WithEnd;

TEST(ScopeGuard, EndRunsAfterWorkAndAlsoWhenWorkThrows) {
  std::string trace;
  WithEnd([&] { trace += "work "; }, [&] { trace += "end"; });
  EXPECT_EQ(trace, "work end");

  trace.clear();
  EXPECT_THROW(WithEnd([&] { throw std::runtime_error("work"); }, [&] { trace += "end"; }),
               std::runtime_error);
  EXPECT_EQ(trace, "end");
}

TEST(ScopeGuard, AnErrorOfEndTakesThePlaceOfWorksError) {
  try {
    // The two exception types are unrelated, so the handler below cannot catch the error of the
    // work by mistake; that one would escape and fail the test.
    WithEnd([] { throw std::runtime_error("work"); }, [] { throw std::logic_error("end"); });
    FAIL() << "nothing thrown";
  } catch (const std::logic_error& e) {
    EXPECT_STREQ(e.what(), "end");
  }
}

}  // namespace
