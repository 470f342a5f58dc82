/*
 * Exercises the logger's references to outside values, the storage of its session, and the texts
 * of TOVMonitorValue. The logger does not own the values it refers to: a slot becomes null when
 * its value is freed, and the others stay. The session keeps its times and its channels at one
 * common length.
 */
#include "ventdata/OrvanaLogger.h"

#include <gtest/gtest.h>

#include "tests/ventdata/VentDataFixture.h"
#include "values/StringsValue.h"
#include "ventdata/VentMonitorValue.h"

using namespace model;

namespace ventdata {
namespace {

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
  // Frees one of three values, to show that just its own slot is emptied.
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
  // A negative count is taken as zero, so -3 empties the session.
  s.SetCount(-3);
  EXPECT_EQ(s.Count(), 0);
}

TEST_F(Orvana, MonitorValueWithTextsByCode) {
  auto v = platform::CreateUnowned<TOVMonitorValue>();
  testing::TEventLog log;
  v->OnChange = log.Handler();
  v->SetAsInteger(2);
  v->SetAsInteger(2);
  EXPECT_EQ(log.Count(), 1u);
  std::string s;
  v->SetFormat(values::vfmtInteger);
  v->FormatValue(2, s);
  EXPECT_EQ(s, "2");
  platform::TStringList texts;
  texts.Add("none");
  texts.Add("weaning");
  // From here the texts take precedence over vfmtInteger. Two texts cover codes 0 and 1, so 2,
  // printed as a number before, now gives dashes, as -1 does.
  v->SetStringList(texts);
  v->FormatValue(1, s);
  EXPECT_EQ(s, "weaning");
  v->FormatValue(2, s);
  EXPECT_EQ(s, "---");
  v->FormatValue(-1, s);
  EXPECT_EQ(s, "---");
  EXPECT_EQ(v->GetStrings().Count(), 2);
  v->OnChange = nullptr;
}

}  // namespace
}  // namespace ventdata
