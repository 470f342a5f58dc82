// Model values, their links and the message-set operations.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "model/VentModel.h"

using namespace model;

namespace {

// Checks how a value notifies the links attached to it, how its bits are changed and counted, and
// how parameter names are looked up. Most tests use a free-standing value that belongs to the
// model but is none of its parameters, so a write to it sets off nothing but the test's own links.
// Recorder links write each call into one shared log, whose order then shows who was called, when
// and with what. Many cases change the set of links while a write is still walking through it,
// which is where order and lifetime matter.
class VentModelValueTest : public ::testing::Test {
 protected:
  void SetUp() override {
    model = &TVentModel::Acquire();
    value = std::make_unique<TVentMessageFlags>(*model);
  }
  void TearDown() override {
    // The value was built with a reference to the model, so it goes first, before the release that
    // may free the model.
    value.reset();
    TVentModel::Release();
  }

  // A link that records "name:value" into the shared log.
  std::unique_ptr<TVentModelValueLink> Recorder(const std::string& name) {
    auto link = std::make_unique<TVentModelValueLink>(
        [this, name](TVentModelValueLink&, int32_t v) { log.push_back(name + ":" + std::to_string(v)); });
    link->SetValue(value.get());
    return link;
  }

  TVentModel* model = nullptr;
  std::unique_ptr<TVentMessageFlags> value;
  std::vector<std::string> log;
};

TEST_F(VentModelValueTest, AttachingCallsNothingAndAnEqualWriteIsSilent) {
  // Writing the field directly bypasses the links and sets a starting number without a log entry.
  value->Value = 7;
  auto a = Recorder("A");
  EXPECT_TRUE(log.empty());
  value->SetValue(7);
  EXPECT_TRUE(log.empty());
  value->SetValue(8);
  EXPECT_EQ(log, (std::vector<std::string>{"A:8"}));
}

TEST_F(VentModelValueTest, LinksAreCalledInAttachOrderAndAFreedLinkNoMore) {
  auto a = Recorder("A");
  auto b = Recorder("B");
  value->SetValue(1);
  // Freeing a link detaches it, so the value holds no pointer to it when the next write walks the
  // links.
  a.reset();
  value->SetValue(2);
  EXPECT_EQ(log, (std::vector<std::string>{"A:1", "B:1", "B:2"}));
  EXPECT_EQ(value->LinkCount(), 1u);
}

TEST_F(VentModelValueTest, MovingALinkDetachesItFromItsFormerValue) {
  auto a = Recorder("A");
  TVentMessageFlags other(*model);
  a->SetValue(&other);
  value->SetValue(1);
  other.SetValue(2);
  EXPECT_EQ(log, (std::vector<std::string>{"A:2"}));
  EXPECT_EQ(value->LinkCount(), 0u);
  a->SetValue(&other);  // already there: stays attached once
  EXPECT_EQ(other.LinkCount(), 1u);
  // The other value is declared after the link and so destroyed before it; detaching here leaves
  // it no link to clear.
  a->SetValue(nullptr);
}

TEST_F(VentModelValueTest, FreeingTheValueLeavesItsLinksDetached) {
  auto a = Recorder("A");
  auto b = Recorder("B");
  // The value goes first here, the reverse of the usual order, so it must reset the pointer in
  // each attached link. The reset in TearDown then finds nothing to free.
  value.reset();
  EXPECT_EQ(a->Value(), nullptr);
  EXPECT_EQ(b->Value(), nullptr);
  a.reset();  // must not touch the freed value (checked by the address sanitizer)
}

// The walk must survive losing both the link it is calling and the one after it. D must still be
// called, neither skipped because entries moved up nor reached through the freed C.
TEST_F(VentModelValueTest, ACallbackMayDetachItselfOrALaterLinkDuringTheWalk) {
  auto a = Recorder("A");
  // Declared before B so that its callback can capture it, but attached after B: the call order
  // follows attachment and not declaration.
  std::unique_ptr<TVentModelValueLink> c;
  TVentModelValueLink b([&](TVentModelValueLink& self, int32_t v) {
    log.push_back("B:" + std::to_string(v));
    self.SetValue(nullptr);
    c.reset();  // frees the link after it
  });
  b.SetValue(value.get());
  c = Recorder("C");
  auto d = Recorder("D");

  value->SetValue(1);
  EXPECT_EQ(log, (std::vector<std::string>{"A:1", "B:1", "D:1"}));
  log.clear();
  value->SetValue(2);
  EXPECT_EQ(log, (std::vector<std::string>{"A:2", "D:2"}));
  EXPECT_EQ(value->LinkCount(), 2u);
}

TEST_F(VentModelValueTest, ALinkAttachedByACallbackIsCalledFromTheNextChangeOn) {
  std::unique_ptr<TVentModelValueLink> late;
  TVentModelValueLink a([&](TVentModelValueLink&, int32_t v) {
    log.push_back("A:" + std::to_string(v));
    // Attaches once, on the first call. The new link joins during the walk for 1 yet is first
    // called for 2, so a callback that adds links cannot prolong the walk it runs in.
    if (!late) late = Recorder("late");
  });
  a.SetValue(value.get());
  value->SetValue(1);
  value->SetValue(2);
  EXPECT_EQ(log, (std::vector<std::string>{"A:1", "A:2", "late:2"}));
}

TEST_F(VentModelValueTest, AThrowingCallbackStopsTheWalkAndTheValueKeepsItsNumber) {
  TVentModelValueLink thrower([](TVentModelValueLink&, int32_t) { throw std::runtime_error("x"); });
  thrower.SetValue(value.get());
  auto b = Recorder("B");
  EXPECT_THROW(value->SetValue(5), std::runtime_error);
  // The number is stored before the links are called and is not rolled back, so a reader sees 5
  // although B was never told.
  EXPECT_EQ(value->Value, 5);
  EXPECT_TRUE(log.empty());
  // The walk's bookkeeping recovered: detaching now really removes the link.
  thrower.SetValue(nullptr);
  value->SetValue(6);
  EXPECT_EQ(log, (std::vector<std::string>{"B:6"}));
  EXPECT_EQ(value->LinkCount(), 1u);
}

TEST_F(VentModelValueTest, PulseCallsEveryLinkWithTheValueAndThenZero) {
  std::vector<int32_t> seen;
  TVentModelValueLink a([&](TVentModelValueLink&, int32_t v) { seen.push_back(v); });
  a.SetValue(model->Flags[VF_TRIGGER_CYCLE].get());
  model->Flags[VF_TRIGGER_CYCLE]->Pulse(2);
  // Since an equal write is silent, the return to 0 is what lets a second pulse of 2 count as a
  // change again.
  EXPECT_EQ(seen, (std::vector<int32_t>{2, 0}));
  EXPECT_EQ(model->Flags[VF_TRIGGER_CYCLE]->Value, 0);
}

TEST_F(VentModelValueTest, SetBitsClearsTheMaskAndNotifiesOnce) {
  value->Value = 0x46000;
  auto a = Recorder("A");
  // Both bits go in one write: 0x46000 without 0x6000 is 0x40000, logged once as 262144.
  value->SetBits(0x6000, false);
  EXPECT_EQ(value->Value, 0x40000);
  value->SetBits(0x6000, false);  // nothing left to clear: silent
  // The top bit makes the stored number negative, so the check below compares it as unsigned and
  // the log holds a negative number.
  value->SetBits(static_cast<int32_t>(0x80000000u), true);
  EXPECT_EQ(static_cast<uint32_t>(value->Value), 0x80040000u);
  EXPECT_EQ(log, (std::vector<std::string>{"A:262144", "A:" + std::to_string(value->Value)}));
}

// HighestBit counts from 1 so that 0 can mean that no bit is set: 0x10000 is bit 16 and gives 17.
// With the top bit set the number is negative but must still give 32, so the bits have to be
// treated as unsigned.
TEST_F(VentModelValueTest, BitCountAndHighestBit) {
  struct Case {
    uint32_t bits;
    int count;
    int highest;
  };
  const Case cases[] = {
      {0, 0, 0}, {1, 1, 1}, {0x10000, 1, 17}, {0x40000 | 0x10000, 2, 19},
      {0x80000000u, 1, 32}, {0xFFFFFFFFu, 32, 32},
  };
  for (const Case& c : cases) {
    value->Value = static_cast<int32_t>(c.bits);
    EXPECT_EQ(value->BitCount(), c.count) << std::hex << c.bits;
    EXPECT_EQ(value->HighestBit(), c.highest) << std::hex << c.bits;
  }
}

// The write nests: 150 is stored, the model derives the period 600000 / 150 = 4000 and writes the
// second setting, whose links run at once, and only then do the first setting's links run. A link
// can therefore rely on the model having applied the value it is told.
TEST_F(VentModelValueTest, AWriteReturnsAfterTheModelAppliedItAndEveryLinkRan) {
  // VS_FREQCMV writes VS_FREQBIPAP while it is applied: that value's links run first.
  std::vector<std::string> order;
  TVentModelValueLink cmv([&](TVentModelValueLink&, int32_t v) {
    order.push_back("cmv:" + std::to_string(v) + " period:" + std::to_string(model->Period));
  });
  TVentModelValueLink bipap([&](TVentModelValueLink&, int32_t v) { order.push_back("bipap:" + std::to_string(v)); });
  cmv.SetValue(model->Settings[VS_FREQCMV].get());
  bipap.SetValue(model->Settings[VS_FREQBIPAP].get());
  model->SetSetting(VS_FREQCMV, 150);
  EXPECT_EQ(order, (std::vector<std::string>{"bipap:150", "cmv:150 period:4000"}));
}

TEST(VentEnumNames, TablesFollowTheEnumerationsAndFindIgnoresCase) {
  EXPECT_EQ(VentSettingNames[VS_PApnoe], "VS_PApnoe");
  EXPECT_EQ(VentSettingNames[VS_TubusComp], "VS_TubusComp");
  EXPECT_EQ(AlarmLimitNames[VA_PulseLo], "VA_PulseLo");
  EXPECT_EQ(VentFlagNames[VF_EXPHOLD], "VF_EXPHOLD");
  EXPECT_EQ(VentFlagNames[VF_TIMESTAMP], "VF_TIMESTAMP");
  EXPECT_EQ(VentMonitorNames[MON_PEEPiVTrap], "MON_PEEPiVTrap");
  EXPECT_EQ(VentMonitorNames[MON_TApnoe], "MON_TApnoe");
  EXPECT_EQ(VentPatientNames[PS_TubeType], "PS_TubeType");
  EXPECT_EQ(FindVentName(VentSettingNames, "VS_VT"), VS_VT);
  EXPECT_EQ(FindVentName(VentSettingNames, "vs_vt"), VS_VT);
  EXPECT_EQ(FindVentName(VentFlagNames, "VF_STANDBY"), VF_STANDBY);
  EXPECT_EQ(FindVentName(VentPatientNames, "PS_Compliance"), PS_Compliance);
  // A mere prefix of a name is no match, and neither is an empty string: both give -1, which is no
  // valid index.
  EXPECT_EQ(FindVentName(VentSettingNames, "VS_V"), -1);
  EXPECT_EQ(FindVentName(VentSettingNames, ""), -1);
  // Every name is unique across the five tables.
  std::vector<std::string_view> all;
  for (auto n : VentSettingNames) all.push_back(n);
  for (auto n : AlarmLimitNames) all.push_back(n);
  for (auto n : VentFlagNames) all.push_back(n);
  for (auto n : VentMonitorNames) all.push_back(n);
  for (auto n : VentPatientNames) all.push_back(n);
  // Starting the inner loop at i + 1 compares each pair once and never a name with itself.
  for (size_t i = 0; i < all.size(); ++i)
    for (size_t j = i + 1; j < all.size(); ++j) EXPECT_NE(all[i], all[j]);
}

}  // namespace
