#pragma once
// Shared pieces of the value tests: the edit stack for the test's lifetime and a recorder of
// announcements.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "values/Value.h"
#include "values/ValueLink.h"
#include "values/ValueStack.h"

namespace values::test {

class ValueTest : public ::testing::Test {
 protected:
  void SetUp() override { CreateValueStack(); }
  void TearDown() override { FreeValueStack(); }
};

// One received announcement.
struct Heard {
  std::string who;
  TValue* sender;
  uint32_t events;
  bool operator==(const Heard&) const = default;
};

inline std::ostream& operator<<(std::ostream& os, const Heard& h) {
  return os << "{" << h.who << ", " << static_cast<const void*>(h.sender) << ", 0x" << std::hex
            << h.events << std::dec << "}";
}

class Recorder {
 public:
  TNotifyValueEvent Handler(std::string who) {
    return [this, who](TValue* s, TValueEvents e) { heard.push_back({who, s, e.Bits()}); };
  }
  // Only the event sets, in order.
  std::vector<uint32_t> Events() const {
    std::vector<uint32_t> out;
    for (const Heard& h : heard) out.push_back(h.events);
    return out;
  }
  void Clear() { heard.clear(); }
  std::vector<Heard> heard;
};

inline uint32_t Bits(TValueEvents e) { return e.Bits(); }

}  // namespace values::test
