// The data-layer values as a form description creates them.
#include "platform/core/ClassRegistry.h"
#include "platform/forms/FormReader.h"
#include "tests/ventdata/VentDataFixture.h"
#include "ventdata/Registration.h"
#include "ventdata/TrendCursorValue.h"
#include "ventdata/TrendLookupValue.h"
#include "ventdata/TrendStoreValue.h"
#include "ventdata/VentAlarmValue.h"
#include "ventdata/VentModelBoundValues.h"
#include "ventdata/VentMonitorValue.h"
#include "ventdata/VentScaleRefValue.h"
#include "ventdata/VentScaleValue.h"

using namespace model;

namespace ventdata {
namespace {

// Root component the description is read into. SetUp registers it by hand because it exists just
// for these tests, and the name registered there is also the class name on the first line of
// kForm.
class TTestRoot : public platform::TComponent {
 public:
  explicit TTestRoot(platform::TComponent* owner) : platform::TComponent(owner) {}
};

// References in this text point to objects listed further up, for example trend_Store1 to
// trend_PPeak and that to MON_PPeak. In VS_PEEP and MON_PPeak, AsInteger stands before the line
// that picks the model member, so the number is applied before the value is bound to that member.
constexpr const char* kForm = R"(object TestRoot: TTestRoot
  object Unit_Pressure: TStringsValue
    Index = 0
    Strings.Strings = (
      'mbar')
  end
  object VS_PEEP: TVentSettingValue
    AsInteger = 7
    Format = vfmtInteger
    IntMax = 35
    Names.Strings = (
      'PEEP')
    UnitRef = Unit_Pressure
    VentSetting = VS_PEEP
  end
  object MON_PPeak: TVentMonitorValue
    AsInteger = -32768
    Format = vfmtInteger
    Names.Strings = (
      'Ppeak')
    VentMonitor = MON_PPeak
  end
  object trend_PPeak: TTrendLookupValue
    Monitor1 = MON_PPeak
    ValueType = mvtVolTidal
  end
  object trend_Store1: TTrendStoreValue
    LookupValue = trend_PPeak
  end
  object trend_Graph1: TLookupTrendStoreValue
    TrendStoreValue = trend_Store1
  end
  object trend_Cursor1: TTrendCursorValue
    TrendValue = trend_Graph1
    TrendIndex = tiTotal
  end
  object scale_Flow: TVentCurveScaleValue
    Parameter = vcsFlow
  end
  object scale_Time: TVentScaleValue
  end
  object scr_FlowCurve: TVentScaleRefValue
    Scale1 = scale_Time
    Scale2 = scale_Flow
    Names.Strings = (
      'Flow')
  end
  object scr_Choice: TLookupScaleValue
    ScaleRef = scr_FlowCurve
  end
  object st_Alarm: TVentAlarmValue
    Strings.Strings = (
      'Nebulizer on'
      'Pressure limited')
  end
end
)";

class FormReading : public testing::VentDataTest {
 protected:
  // The classes have to be registered before ReadComponentText runs, since the text names its
  // objects by class.
  void SetUp() override {
    VentDataTest::SetUp();
    RegisterVentDataClasses();
    platform::RegisterClass<TTestRoot, platform::TComponent>("TTestRoot");
    root = platform::CreateUnowned<TTestRoot>();
    platform::ReadComponentText(*root, kForm, "TTestRoot");
  }
  // The tree goes before the base teardown, so the values let go of the model while the fixture is
  // still up.
  void TearDown() override {
    root.reset();
    VentDataTest::TearDown();
  }
  // The cast yields null both for an unknown name and for a component of another class, and the
  // message gives the name in either case.
  template <class T>
  T& Find(const char* name) {
    auto* c = dynamic_cast<T*>(root->FindComponent(name));
    EXPECT_NE(c, nullptr) << name;
    return *c;
  }
  // Owns the whole tree, so the references returned by Find end with it in TearDown.
  platform::TOwned<TTestRoot> root;
};

// Checks the binding and the descriptive properties but not the stored 7, which was written before
// VentSetting chose the member. The unit text follows UnitRef to Unit_Pressure, whose Index 0
// selects 'mbar'.
TEST_F(FormReading, BoundValuesBindAfterTheirStoredNumber) {
  auto& peep = Find<TVentSettingValue>("VS_PEEP");
  EXPECT_EQ(peep.VentSetting(), VS_PEEP);
  EXPECT_EQ(peep.GetSymbolShort(), "PEEP");
  EXPECT_EQ(peep.GetUnitText(), "mbar");
  EXPECT_EQ(peep.GetIntMax(), 35);
  EXPECT_EQ(Find<TVentMonitorValue>("MON_PPeak").GetText(), "---");
}

TEST_F(FormReading, TrendChainIsBoundAfterLoading) {
  auto& channel = Find<TTrendLookupValue>("trend_PPeak");
  auto& cursor = Find<TTrendCursorValue>("trend_Cursor1");
  // One store refers to the channel directly, trend_Store1. trend_Graph1 refers to that store and
  // adds nothing to the count.
  EXPECT_EQ(channel.StoreCount(), 1);
  EXPECT_NE(Find<TVentMonitorValue>("MON_PPeak").TrendBuffer(), nullptr);
  // 2000 is the top of the widest mvtVolTidal row of TrendScaleRow, the one also used for
  // kNoTrendMax.
  EXPECT_EQ(channel.GetIntMax(), 2000) << "Loaded scaled it by its type";
  // The cursor names no monitor itself: it gets there through trend_Graph1, trend_Store1 and
  // trend_PPeak, and takes its symbol from the same monitor.
  EXPECT_EQ(cursor.CursorMonitor(), &Find<TVentMonitorValue>("MON_PPeak"));
  EXPECT_EQ(cursor.GetSymbolShort(), "Ppeak");
}

TEST_F(FormReading, ScalesAndTheAlarmTexts) {
  auto& flow = Find<TVentCurveScaleValue>("scale_Flow");
  EXPECT_EQ(flow.CurveBuffer(), &Model().LiveCurves[1]);
  auto& ref = Find<TVentScaleRefValue>("scr_FlowCurve");
  EXPECT_EQ(ref.Scale2(), &flow);
  EXPECT_EQ(ref.GetSymbolShort(), "Flow");
  EXPECT_EQ(Find<TLookupScaleValue>("scr_Choice").ScaleRef(), &ref);
  auto& alarm = Find<TVentAlarmValue>("st_Alarm");
  EXPECT_EQ(alarm.GetStrings().Count(), 2) << "the description's texts replace the 64 empty ones";
  // Value 2 brings up the second text of the list, with " !" added to it.
  Model().Advisories->SetValue(2);
  EXPECT_EQ(alarm.GetText(), "Pressure limited !");
}

}  // namespace
}  // namespace ventdata
