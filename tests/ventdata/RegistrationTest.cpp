/*
 * Checks that registration lets the value classes be created by name and their properties be
 * written by name. The helpers look up a component's class record, find the property in it and
 * write an ordinal; for an enumeration, that ordinal is the position of the identifier in the
 * property's Names. The last test uses them to replay the order in which a description sets a
 * bound value.
 */
#include "ventdata/Registration.h"

#include "platform/core/ClassRegistry.h"
#include "tests/ventdata/VentDataFixture.h"
#include "ventdata/VentModelBoundValues.h"

namespace ventdata {
namespace {

class Registration : public testing::VentDataTest {
 protected:
  void SetUp() override {
    VentDataTest::SetUp();
    RegisterVentDataClasses();
  }
  // Applies one property as the form reader does, by name and identifier.
  static void SetOrd(platform::TComponent& c, const char* prop, int64_t v) {
    const platform::TPropInfo* p = platform::Classes().ClassOf(c)->FindProperty(prop);
    ASSERT_NE(p, nullptr) << prop;
    p->SetOrd(c, v);
  }
  // Gives the position that SetOrd expects for an enumeration property, or -1 for an unknown
  // identifier. The property itself must exist.
  static int IdentIndex(platform::TComponent& c, const char* prop, const char* ident) {
    const platform::TPropInfo* p = platform::Classes().ClassOf(c)->FindProperty(prop);
    for (size_t i = 0; i < p->Names.size(); ++i)
      if (p->Names[i] == ident) return static_cast<int>(i);
    return -1;
  }
};

TEST_F(Registration, ClassesAreMadeByNameWithTheirProperties) {
  const char* classes[] = {"TVentFlagValue",    "TVentSettingValue",   "TVentLimitValue",   "TVentMonitorValue",
                           "TOVMonitorValue",   "TVentAlarmValue",     "TVentCurveScaleValue",
                           "TVentScaleRefValue", "TLookupScaleValue",  "TTrendLookupValue", "TTrendStoreValue",
                           "TLookupTrendStoreValue", "TTrendCursorValue", "TVentSettingValues",
                           "TVentMonitorValues", "TVentLimitValues"};
  for (const char* name : classes) {
    const platform::TClassInfo* info = platform::Classes().Find(name);
    ASSERT_NE(info, nullptr) << name;
    // Being found by name is not enough for a reader, which must also be able to make an instance.
    EXPECT_TRUE(info->CanCreate()) << name;
  }
  const platform::TClassInfo* setting = platform::Classes().Find("TVentSettingValue");
  for (const char* prop : {"AsInteger", "Format", "IntMin", "IntMax", "LimitHi", "LimitLo", "Names", "UnitRef",
                           "Delta", "OnGetLimits", "IntDefault", "AutoClip", "VentSetting", "Tag", "OnChange"})
    EXPECT_NE(setting->FindProperty(prop), nullptr) << prop;
}

// The descriptions list AsInteger before the member: the stored number lands in the first
// member of the enumeration, and the value is rebound only afterwards.
TEST_F(Registration, StoredNumberGoesToTheFirstMemberBeforeTheEnumerationRebinds) {
  platform::TComponent* flag = platform::Classes().Find("TVentFlagValue")->CreateInstance(nullptr);
  // The instance was created without an owner, so it is handed over at once and freed at the end
  // of the test.
  platform::TOwned<platform::TComponent> owned(flag);
  // Puts the component in the state it has while a description is being read; the flags are
  // cleared again before the results are checked.
  flag->SetComponentStateFlags(platform::csLoading | platform::csReading, true);
  const bool apnoeaBefore = Model().GetFlag(VF_APNOEAVENT);
  // Writes the opposite of the current flag so that the effect is visible. If VF_APNOEAVENT was
  // false, 1 is stored and that flag turns true, while VF_PRESSURELIMITED, bound next, must not
  // receive the 1.
  SetOrd(*flag, "AsInteger", apnoeaBefore ? 0 : 1);
  SetOrd(*flag, "VentFlag", IdentIndex(*flag, "VentFlag", "VF_PRESSURELIMITED"));
  flag->SetComponentStateFlags(platform::csLoading | platform::csReading, false);
  EXPECT_EQ(Model().GetFlag(VF_APNOEAVENT), !apnoeaBefore);
  EXPECT_FALSE(Model().GetFlag(VF_PRESSURELIMITED)) << "keeps the model's default";
  EXPECT_EQ(static_cast<TVentFlagValue*>(flag)->VentFlag(), VF_PRESSURELIMITED);
}

}  // namespace
}  // namespace ventdata
