// Every touch control class is known to the form reader by name, can be made by it, and
// publishes the properties its form descriptions set.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frontpanel/Registration.h"
#include "platform/core/ClassRegistry.h"

namespace frontpanel {
namespace {

// Registers the classes once, then looks each one up by its text name and checks the class record
// alone: that it can be created, its direct parent, and its property names. No control is
// constructed here.
TEST(TouchRegistration, EveryClassIsMadeByNameWithItsPublishedProperties) {
  RegisterFrontPanelClasses();
  // One expected class. The base is the immediate parent, not just some ancestor, and the property
  // list is a minimum: extra published properties do not fail the test.
  struct Case {
    const char* cls;
    const char* base;
    std::vector<const char*> properties;
  };
  const std::vector<const char*> key = {"Active",   "ControlValue", "Enabled",  "FontIndex",       "Level",
                                        "OnGetLEDState", "SimulationHint", "Strings", "Styles", "TargetPageIndex",
                                        "Transparent", "Value", "OnClick"};
  // Each list starts as a copy of the previous one, so key keeps its 13 names while touch grows to
  // 18 and mode to 19.
  std::vector<const char*> touch = key;
  for (const char* p : {"GlyphUp", "GlyphDown", "GlyphDisabled", "Layout", "Text"}) touch.push_back(p);
  std::vector<const char*> mode = touch;
  mode.push_back("ConfValue");
  // The rows copy the lists as they stand here, so a name pushed onto key, touch or mode further
  // down would not be checked.
  const Case cases[] = {
      {"TQ7CustomButton", "TCustomSimValue", key},
      {"TTouchButton", "TQ7CustomButton", touch},
      {"TQ7Button_Mode", "TTouchButton", mode},
      {"TTouchKonfButton", "TTouchButton", touch},
      {"TTouchAlarmBut", "TTouchButton", touch},
      {"TTouchValueBut", "TTouchButton", touch},
      {"TQ7CustomPoti", "TQ7CustomButton", key},
      {"TTouchPoti", "TQ7CustomPoti", key},
      {"TQ7Slider", "TCustomSimValue", {"Value"}},
      {"TTouchCode", "TQ7CustomButton", {"Enabled", "TargetPageIndex", "AccessCode", "Strings"}},
      {"TTouchTitle", "TSimControl", {"Strings"}},
      {"TTouchTitle2", "TSimControl", {"Strings"}},
      {"TTouchStandBy", "TSimControl", {"Strings"}},
      {"TTouchClock", "TSimControl", {"Active"}},
      {"TTouchCheckList", "TSimPanel", {"Strings", "FontIndex", "Border"}},
      {"TTouchLogBuch", "TSimListbox", {"FontIndex"}},
      {"TTSListBox", "TSimListbox", {"FontIndex", "Value"}},
      {"TTouchMesswert", "TCustomSimValue", {"ColorIndex", "FontIndex", "Border", "Value"}},
      {"TTouchMesswertG", "TTouchMesswert", {"ColorIndex", "FontIndex", "Border"}},
      {"TTouchMesswertK", "TTouchMesswert", {"ColorIndex", "FontIndex", "Border"}},
      {"TTouchMesswertAG", "TTouchMesswert", {"ColorIndex", "FontIndex", "Border"}},
      {"TTouchTableValue", "TTouchMesswert", {"ColorIndex", "FontIndex", "Border"}},
  };
  for (const Case& c : cases) {
    const platform::TClassInfo* info = platform::Classes().Find(c.cls);
    // An assertion rather than an expectation, because the next lines dereference info; a failure
    // ends the whole test and leaves later rows unchecked.
    ASSERT_NE(info, nullptr) << c.cls;
    EXPECT_TRUE(info->CanCreate()) << c.cls;
    ASSERT_NE(info->Parent(), nullptr) << c.cls;
    EXPECT_EQ(info->Parent()->Name(), c.base) << c.cls;
    for (const char* p : c.properties) EXPECT_NE(info->FindProperty(p), nullptr) << c.cls << "." << p;
  }
  // Looked up without a null check of the class, relying on the loop above having asserted that it
  // is registered.
  const platform::TPropInfo* styles = platform::Classes().Find("TTouchButton")->FindProperty("Styles");
  // Must stop the test on a mismatch, since index 9 is valid only with ten names. Checking the
  // last one catches an insertion or reordering that moves it.
  ASSERT_EQ(styles->Names.size(), 10u);
  EXPECT_EQ(styles->Names[9], "q7sPotiList");
  EXPECT_EQ(platform::Classes().Find("TTouchCode")->FindProperty("AccessCode")->Default, 5816);
}

}  // namespace
}  // namespace frontpanel
