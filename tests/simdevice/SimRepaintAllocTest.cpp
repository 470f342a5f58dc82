// A repaint of a screen of simulated controls allocates nothing once its caches are warm:
// labels with mark-up, value displays showing rich-text values and drawn by shapes, stretched
// and unscaled images. Every heap allocation of the process is counted. (A value hands out
// its text as a new string: a text longer than the string's inline buffer, 15 characters,
// costs one allocation when it is drawn.)

#include "simdevice/SimImage.h"
#include "tests/simdevice/SimControlsFixture.h"
#include "tests/support/AllocationCounter.h"
#include "values/ValueStack.h"

namespace kittest {
namespace {

const std::string kValues = R"(  object Values: TValueSet
    ValuesLoaded = Notifier
    object Mode: TStringsValue
      Strings.Strings = (
        '{\b BIPAP} ASB')
      Index = 0
    end
    object UnitP: TStringsValue
      Strings.Strings = (
        'mbar')
      Index = 0
    end
    object Peak: TIntValue
      AsInteger = 23
      Format = vfmtInteger
      SymbolShort = '{\b Ppeak}'
      UnitRef = UnitP
    end
  end
)";

std::string Form() {
  std::string form = ScreenForm(R"(    object L: TSimLabel
      Left = 10
      Top = 10
      Width = 300
      Height = 60
      ColorIndex = 4
      Layout = [sclCenter, sclVCenter, sclWordBreak]
      Strings.Strings = (
        '{\b Inspiratory pressure} \cf9 is above the limit\par {\fs80 second line}')
    end
    object D: TSimValueDisplay
      Left = 10
      Top = 80
      Width = 300
      Height = 40
      ColorIndex = 1
      FontIndex = 2
      Layout = [sclCenter, sclVCenter]
      Value = Mode
    end
    object S: TSimValueDisplay
      Left = 10
      Top = 130
      Width = 300
      Height = 60
      ColorIndex = 3
      Value = Peak
      Shapes.Items = )" + ShapesItems({"Sym 4, 2, 200, 20, -1, 1, 0, 0", "Val 4, 24, 280, 30, -1, 2, 2, 1",
                                       "Unit 200, 2, 96, 20, -1, 0, 2, 0", "Rectangle -1, 0, 0, -1, -1, 0, 1"}) + R"(
    end
    object Stretched: TSimImage
      Left = 10
      Top = 200
      Width = 97
      Height = 33
      BmpIndex = 0
    end
    object Unscaled: TSimImage
      Left = 120
      Top = 200
      Width = 122
      Height = 44
      BmpIndex = 0
    end
)");
  const size_t screen = form.find("  object Screen");
  form = form.substr(0, screen) + kValues + form.substr(screen);
  return form.substr(0, form.size() - 4) + "  object Notifier: TValuesLoaded\n  end\nend\n";
}

struct RepaintAlloc : SimControlsTest {
  void SetUp() override {
    values::CreateValueStack();
    SimControlsTest::SetUp();
    Read(Form());
    SetTableBitmap(0, 122, 44, clBlue, clRed);
  }
  void TearDown() override {
    SimControlsTest::TearDown();
    values::FreeValueStack();
  }
  long Repaint() {
    h.Desktop().InvalidateAll();
    alloccount::Start();
    h.Desktop().EndTurn();
    return alloccount::Stop();
  }
};

TEST_F(RepaintAlloc, AWarmRepaintAllocatesNothing) {
  Repaint();  // warms the glyph and layout caches
  Repaint();
  EXPECT_EQ(Repaint(), 0);
  Save("simcontrols_alloc");
  // What was painted is the page (the shapes' frame, the stretched picture).
  EXPECT_EQ(ScreenPixel(h, 10, 130), clBlack);
  EXPECT_EQ(ScreenPixel(h, 106, 210), clBlue);
}

}  // namespace
}  // namespace kittest
