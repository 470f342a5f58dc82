/*
 * Checks the lifetime of the module's global objects and the behaviour of the Orvana logger and
 * its monitor value. The first test runs without a fixture and makes the create and free calls
 * itself, in the order they need: beeper output factory and value stack first, data objects after,
 * and the reverse at the end. The Orvana tests leave that to their fixture and work on the global
 * OrvanaLogger.
 */
#include "ventdata/VentDataObjects.h"

#include <gtest/gtest.h>

#include "model/VentModel.h"
#include "simdevice/beeper/AlarmBeeper.h"
#include "tests/ventdata/VentDataFixture.h"
#include "values/StringsValue.h"
#include "values/ValueStack.h"
#include "ventdata/OrvanaLogger.h"
#include "ventdata/VentAlarmValue.h"
#include "ventdata/VentCurveScaleValueList.h"
#include "ventdata/VentLogger.h"
#include "ventdata/VentMonitorValueList.h"

using namespace model;

namespace ventdata {
namespace {

TEST(DataObjects, MadeAndFreedByExplicitCallsOnly) {
  EXPECT_EQ(VentLogger, nullptr) << "nothing exists before start-up";
  EXPECT_EQ(VentMonitorValueList, nullptr);
  EXPECT_EQ(VentModel, nullptr);
  simdevice::SetAlarmBeeperOutputFactory(
      [] { return simdevice::TBeeperOutput{std::make_unique<platform::RecorderWaveOut>(), nullptr}; });
  values::CreateValueStack();
  CreateVentDataObjects();
  ASSERT_NE(VentLogger, nullptr);
  ASSERT_NE(VentCurveScaleValueList, nullptr);
  ASSERT_NE(VentMonitorValueList, nullptr);
  ASSERT_NE(OrvanaLogger, nullptr);
  ASSERT_NE(VentModel, nullptr) << "the trend recorder created the model";
  EXPECT_EQ(VentModel->RefCount, 2) << "the recorder and the weaning logger";
  {
    auto alarm = platform::CreateUnowned<TVentAlarmValue>();
    EXPECT_NE(simdevice::AlarmBeeper, nullptr);
  }
  EXPECT_NE(simdevice::AlarmBeeper, nullptr) << "the player outlives every alarm value";
  FreeVentDataObjects();
  EXPECT_EQ(simdevice::AlarmBeeper, nullptr);
  EXPECT_EQ(VentLogger, nullptr);
  EXPECT_EQ(VentCurveScaleValueList, nullptr);
  EXPECT_EQ(VentMonitorValueList, nullptr);
  EXPECT_EQ(OrvanaLogger, nullptr);
  EXPECT_EQ(VentModel, nullptr);
  values::FreeValueStack();
  simdevice::SetAlarmBeeperOutputFactory(nullptr);
}

class Orvana : public testing::VentDataTest {};

TEST_F(Orvana, KeepsItsReferencesUntilTheirValuesGo) {
  auto diag = platform::CreateUnowned<TOVMonitorValue>();
  auto peep = platform::CreateUnowned<TVentMonitorValue>();
  peep->SetVentMonitor(MON_PEEP);
  auto phase = platform::CreateUnowned<values::TStringsValue>();
  OrvanaLogger->SetOVDiagnosis(diag.get());
  OrvanaLogger->SetMonPEEP(peep.get());
  OrvanaLogger->SetOVPhase(phase.get());
  EXPECT_EQ(OrvanaLogger->Ref(TOrvanaLogger::OVDiagnosis), diag.get());
  // Freeing the value must clear the logger's raw pointer to it, or Ref() would return a dangling
  // one. The other references are untouched.
  peep.reset();
  EXPECT_EQ(OrvanaLogger->Ref(TOrvanaLogger::MonPEEP), nullptr);
  EXPECT_EQ(OrvanaLogger->Ref(TOrvanaLogger::OVPhase), phase.get());
  EXPECT_EQ(OrvanaLogger->Session().Count(), 0);
  EXPECT_EQ(OrvanaLogger->GetEditValue(), -1);
  EXPECT_FALSE(OrvanaLogger->ConfirmEdit());
}

TEST_F(Orvana, SessionResizesEveryChannel) {
  TOVSession& s = OrvanaLogger->Session();
  s.SetCount(5);
  EXPECT_EQ(s.Times.size(), 5u);
  for (const auto& c : s.Channels) EXPECT_EQ(c.size(), 5u);
  // A negative count is taken as zero.
  s.SetCount(-3);
  EXPECT_EQ(s.Count(), 0);
}

TEST_F(Orvana, MonitorValueWithTextsByCode) {
  auto v = platform::CreateUnowned<TOVMonitorValue>();
  testing::TEventLog log;
  v->OnChange = log.Handler();
  v->SetAsInteger(2);
  // Writing the same number again announces nothing, hence one logged event for two calls.
  v->SetAsInteger(2);
  EXPECT_EQ(log.Count(), 1u);
  std::string s;
  v->SetFormat(values::vfmtInteger);
  v->FormatValue(2, s);
  EXPECT_EQ(s, "2");
  platform::TStringList texts;
  texts.Add("none");
  texts.Add("weaning");
  // From here the number is an index into the list: 1 gives the second text, while 2 (the count)
  // and -1 lie outside and give dashes instead of the plain number.
  v->SetStringList(texts);
  v->FormatValue(1, s);
  EXPECT_EQ(s, "weaning");
  v->FormatValue(2, s);
  EXPECT_EQ(s, "---");
  v->FormatValue(-1, s);
  EXPECT_EQ(s, "---");
  EXPECT_EQ(v->GetStrings().Count(), 2);
  // The log is declared after the value and so destroyed before it; without this the value would
  // keep a handler to a dead log.
  v->OnChange = nullptr;
}

}  // namespace
}  // namespace ventdata
