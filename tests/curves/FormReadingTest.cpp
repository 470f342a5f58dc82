// The graphs and the curve control as a device form describes them: every published property
// by its name, the references bound once the form has been read.

#include "curves/LiveScale.h"
#include "curves/Registration.h"
#include "curves/TrendDataScale.h"
#include "curves/TrendTimeScaleValue.h"
#include "curves/VentCurveControl.h"
#include "curves/VentTimeScaleValue.h"
#include "platform/core/ClassRegistry.h"
#include "platform/forms/FormReader.h"
#include "tests/curves/GraphFixture.h"
#include "values/InputValue.h"
#include "values/IntValue.h"

namespace curves {
namespace {

// Adds nothing to the base form; it gives the form text a root class of its own that can be
// registered and created by name.
class TCurveTestForm : public platform::TForm {
 public:
  explicit TCurveTestForm(platform::TComponent* owner) : platform::TForm(owner) {}
};

// References are given by name and may point forward: vsCurves names ValuesLoaded, which is
// described only after it. They can therefore be bound only once the whole text has been read.
// VS_PMAX, VS_PInsp, scr_TrendRange and Unit_Time feed the curve control, while the scr_ lookups
// choose what the curve and the loop show.
constexpr const char* kForm = R"(object CurveTestForm: TCurveTestForm
  Left = 0
  Top = 0
  Width = 1024
  Height = 768
  Font.Name = 'Kaveo Test Fixed'
  Font.Height = -10
  object vsCurves: TValueSet
    ValuesLoaded = ValuesLoaded
  object vCurvePaw: TVentCurveScaleValue
    Parameter = vcsPressure
    Names.Strings = (
      'P{\fs80 aw}')
  end
  object vCurvePtrach: TVentCurveScaleValue
    Parameter = vcsPTrach
    Names.Strings = (
      'Ptrach')
  end
  object vCurveVol: TVentCurveScaleValue
    Parameter = vcsVolume_L
  end
  object vCurveRefPaw: TVentScaleRefValue
    Scale1 = vCurvePaw
    Scale2 = vCurvePtrach
    Names.Strings = (
      'Paw')
  end
  object vLoopRefPaw_V: TVentScaleRefValue
    Scale1 = vCurvePaw
    Scale2 = vCurveVol
    Names.Strings = (
      'Paw-V')
  end
  object scr_Curve1: TLookupScaleValue
    ScaleRef = vCurveRefPaw
  end
  object scr_Loop1: TLookupScaleValue
    ScaleRef = vLoopRefPaw_V
  end
  object VS_PMAX: TInputValue
    AsInteger = 35
    IntMax = 99
  end
  object VS_PInsp: TInputValue
    AsInteger = 20
    IntMax = 99
  end
  object scr_TrendRange: TIntValue
    AsInteger = 3
    IntMin = -5
    IntMax = 10
  end
  object Unit_Time: TStringsValue
    Index = 0
    Strings.Strings = (
      'sec')
  end
  end
  object ValuesLoaded: TValuesLoaded
  end
  object VentCurveControl1: TVentCurveControl
    PLimit = VS_PMAX
    Pinsp = VS_PInsp
    TrendRange = scr_TrendRange
    Strings = Unit_Time
  end
  object curve_Top: TVentCurve
    Left = 10
    Top = 10
    Width = 349
    Height = 160
    Color = 50331647
    CurveColor = clBlack
    ReferenceColor = 11927296
    ScaleColor = clBlack
    MaxPeriod = 1
    Font.Name = 'Kaveo Test Fixed'
    Font.Height = -10
    Options = []
    LookupValue = scr_Curve1
  end
  object loop_BottomLeft: TVentLoop
    Left = 10
    Top = 199
    Width = 169
    Height = 160
    Border = [sbTop]
    Color = 50331647
    ReferenceColor = 11927296
    Options = [gvoKaveo7]
    LookupValue = scr_Loop1
  end
  object TrendGraph1: TTrendGraph
    Left = 200
    Top = 224
    Width = 185
    Height = 136
    MarginTop = 20
    Font.Name = 'Kaveo Test Fixed'
    Font.Height = -10
    CurveColor = clBlack
    ReferenceColor = clRed
    Options = [gvoHideZeroLine, gvoNoCaption]
  end
end
)";

class FormReading : public testing::GraphTest {
 protected:
  // The classes must be registered before the text is read, because the reader creates objects
  // from the class names in it. The closing turn lets the screen process the new form, so the
  // tests can look at pixels as well as properties.
  void SetUp() override {
    testing::GraphTest::SetUp();
    RegisterCurvesClasses();
    platform::RegisterClass<TCurveTestForm, platform::TForm>("TCurveTestForm");
    form->Hide();  // the description's form stands in its place
    root = &harness->Boot<TCurveTestForm>();
    platform::ReadComponentText(*root, kForm, "TCurveTestForm");
    harness->Turn();
  }
  // Looks up by name and checks the class too: a component of another type counts as not found.
  // Values nested under vsCurves, such as vCurvePaw, are reached from the root like the graphs.
  template <class T>
  T& Find(const char* name) {
    auto* c = dynamic_cast<T*>(root->FindComponent(name));
    EXPECT_NE(c, nullptr) << name;
    return *c;
  }
  TCurveTestForm* root = nullptr;
};

TEST_F(FormReading, TheCurveTakesItsPropertiesAndItsReference) {
  auto& c = Find<TVentCurve>("curve_Top");
  Save("form_curve");
  EXPECT_EQ(c.MaxPeriod(), 1);
  EXPECT_EQ(VentCurves->LongestPeriod(), 1);
  // The decimal 50331647 in the text is $02FFFFFF; the high byte is kept here, and it is the
  // drawing that turns it into white.
  EXPECT_EQ(c.Color(), 0x02FFFFFF);
  EXPECT_EQ(c.ReferenceColor(), 0xB5FF00);
  EXPECT_EQ(c.Scale1(), &Find<ventdata::TVentCurveScaleValue>("vCurvePaw"));
  // Scale2 of vCurveRefPaw is the vcsPTrach scale, and its samples are in ring 6. This shows the
  // chain from lookup to reference to scale was complete when the curve bound its rings.
  EXPECT_EQ(c.Rings().Buffer2, &Model().LiveCurves[6]);
  EXPECT_EQ(c.XScale().Origin(), 30) << "laid out when loaded";
  EXPECT_TRUE(c.SettingCursor(kPLimitCursor).CursorShown()) << "the curve control's PLimit";
  // The cursor works in tenths of the setting: AsInteger = 35 arrives as 350.
  EXPECT_EQ(c.SettingCursor(kPLimitCursor).CursorValue(), 350);
  EXPECT_EQ(Pixel(c, 100, 60), platform::clWhite) << "$02FFFFFF draws as white";
}

TEST_F(FormReading, TheLoopAndTheTrendGraphTakeTheirOptionsAndBorders) {
  auto& l = Find<TVentLoop>("loop_BottomLeft");
  EXPECT_EQ(l.Border(), simdevice::TSimPanelBorder{simdevice::sbTop});
  EXPECT_TRUE(HasOption(l.Options(), gvoKaveo7));
  EXPECT_EQ(Column(l, 60, 0, 2), "#.") << "the top border";
  // The first scale of the reference runs along the loop's horizontal axis; for Paw-V that is the
  // pressure.
  EXPECT_EQ(static_cast<TCustomLiveScale&>(l.XScale()).ScaleValue(), &Find<ventdata::TVentCurveScaleValue>("vCurvePaw"));
  auto& t = Find<TTrendGraph>("TrendGraph1");
  EXPECT_EQ(t.Options(), OptionBit(gvoHideZeroLine) | OptionBit(gvoNoCaption));
  EXPECT_EQ(t.MarginTop(), 20);
  // Height 136 less the 21 pixel band under the plot at font height 10, less the MarginTop of 20
  // from the text, leaves 95. The automatic top margin would have taken 25.
  EXPECT_EQ(t.YScale().AxisLength(), 136 - 21 - 20);
  EXPECT_EQ(t.LookupValue(), nullptr);
  EXPECT_EQ(t.DataAxis().TrendValue(), &VentTrends->DefaultTrendLookup()) << "without a lookup: the default channel";
}

TEST_F(FormReading, TheCurveControlHandsTheRegistriesItsValues) {
  auto& control = Find<TVentCurveControl>("VentCurveControl1");
  EXPECT_EQ(control.PLimit(), &Find<values::TInputValue>("VS_PMAX"));
  EXPECT_EQ(control.Pinsp(), &Find<values::TInputValue>("VS_PInsp"));
  // The text names no PEEP value, so the reference stays null; the control has to work with some
  // of its settings unbound.
  EXPECT_EQ(control.PEEP(), nullptr);
  EXPECT_EQ(VentCurves->TimeUnit(), "sec") << "item 0 of Strings";
  // The unit reaches the time scale of period 0 as well, although the one curve on this form uses
  // period 1.
  EXPECT_EQ(VentCurves->TimeScaleValue(0).GetUnitText(), "sec");
  // The range value is followed at once: 3 is the 12 h range.
  EXPECT_EQ(VentTrends->TrendTimeScale().RangeIndex(), 3);
  // The axis minimum is minus the number of points the range reaches back, so it is negative and
  // grows in size with the range.
  EXPECT_EQ(VentTrends->TrendTimeScale().GetIntMin(), -2037);
  auto& range = Find<values::TIntValue>("scr_TrendRange");
  // 7 lies within the value's own limits of -5 to 10, so the value accepts it; it is turned away
  // further on, and the time scale keeps index 3.
  range.SetAsInteger(7);
  EXPECT_EQ(VentTrends->TrendTimeScale().RangeIndex(), 3) << "outside the five ranges: ignored";
  // Going on to 0 shows that the ignored 7 did not break the link between the value and the time
  // scale.
  range.SetAsInteger(0);
  EXPECT_EQ(VentTrends->TrendTimeScale().GetIntMin(), -169);
  // Editing the inspiratory pressure shows cursor 3 on the pressure curve.
  auto& pinsp = Find<values::TInputValue>("VS_PInsp");
  pinsp.EditAt(3);
  EXPECT_TRUE(Find<TVentCurve>("curve_Top").SettingCursor(kHighPressureCursor).CursorShown());
  // This cursor lasts only as long as the edit, so cancelling has to hide it. The PLimit cursor
  // differs: it is shown from loading on, without an edit.
  pinsp.CancelViaStack();
  EXPECT_FALSE(Find<TVentCurve>("curve_Top").SettingCursor(kHighPressureCursor).CursorShown());
}

TEST_F(FormReading, AnUnknownPropertyIsAReadError) {
  // The text needs a root to be read into, and a second form leaves the fixture's root untouched.
  // It is owned by the harness form and freed with it.
  TCurveTestForm& other = platform::Create<TCurveTestForm>(static_cast<platform::TComponent&>(*form));
  // The classes are registered and MaxPeriod itself reads well in the other tests, so the extra
  // "s" is all that can cause the exception.
  EXPECT_THROW(platform::ReadComponentText(other, R"(object X: TCurveTestForm
  object c: TVentCurve
    MaxPeriods = 1
  end
end
)", "TCurveTestForm"),
               platform::Exception);
}

}  // namespace
}  // namespace curves
