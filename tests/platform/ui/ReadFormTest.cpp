// Forms read from descriptions: the published properties of the controls, nesting that makes
// parents, handlers bound by name, and the font and colour a child takes from its parent.

#include <gtest/gtest.h>

#include "platform/core/ClassRegistry.h"
#include "platform/forms/FormReader.h"
#include "platform/gfx/Bitmap.h"
#include "platform/gfx/Canvas.h"
#include "platform/ui/DataModule.h"
#include "platform/ui/Frame.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Registration.h"
#include "platform/ui/RootReader.h"
#include "platform/ui/SpeedButton.h"
#include "platform/loop/Timer.h"
#include "tests/support/Harness.h"

namespace uitest {
namespace {

using namespace platform;
using testsupport::THarness;

// The root class the descriptions name. ButtonClick only counts, so a test can tell that a handler
// named in the text was bound and called.
class TTestForm : public TForm {
 public:
  using TForm::TForm;
  int clicks = 0;
  void ButtonClick(TObject*) { ++clicks; }
};

// Button1 and Label1 set neither font nor ShowHint, so what the test reads from them must have
// come down from the form, for the button by way of Panel1.
constexpr const char* kForm = R"(object TestForm: TTestForm
  Left = 0
  Top = 0
  BorderStyle = bsNone
  Caption = 'Test'
  ClientHeight = 120
  ClientWidth = 200
  Color = clWhite
  Font.Charset = DEFAULT_CHARSET
  Font.Color = clBlack
  Font.Height = -13
  Font.Name = 'Arial'
  Font.Style = [fsBold]
  ShowHint = True
  PixelsPerInch = 96
  TextHeight = 16
  object Panel1: TPanel
    Left = 100
    Top = 0
    Width = 100
    Height = 60
    BevelOuter = bvNone
    Color = clRed
    TabOrder = 0
    object Button1: TSpeedButton
      Left = 10
      Top = 10
      Width = 30
      Height = 20
      Cursor = crHandPoint
      Hint = 'Exit this simulation'
      OnClick = ButtonClick
    end
  end
  object Label1: TLabel
    Left = 5
    Top = 70
    Caption = 'Hello'
    Transparent = True
  end
end
)";

class TTestModule : public TDataModule {
 public:
  using TDataModule::TDataModule;
};

class TTestFrame : public TFrame {
 public:
  using TFrame::TFrame;
};

struct ReadForm : ::testing::Test {
  void SetUp() override {
    RegisterUiClasses();
    // The text holds only names, so the classes must be known before a description is read;
    // Handler ties the string "ButtonClick" to the member that OnClick will call.
    RegisterClass<TTestForm, TForm>("TTestForm").Handler("ButtonClick", &TTestForm::ButtonClick);
    RegisterClass<TTestModule, TDataModule>("TTestModule");
    RegisterClass<TTestFrame, TFrame>("TTestFrame");
  }
  // The root reader lives outside the fixture, so it is cleared here even when a test stops early;
  // otherwise a later test's roots would run it.
  void TearDown() override { SetRootReader(nullptr); }
  THarness h;
};

TEST_F(ReadForm, NestingMakesParentsAndPropertiesApply) {
  TTestForm& form = Create<TTestForm>(static_cast<TComponent&>(h.App()));
  ReadComponentText(form, kForm, "TTestForm");
  h.Adopt(form);
  auto& panel = h.Find<TPanel>("Panel1");
  // Find takes a name on its own or one led by the form's name, as here.
  auto& button = h.Find<TSpeedButton>("TestForm.Button1");
  auto& label = h.Find<TLabel>("Label1");
  EXPECT_EQ(panel.Parent(), &form);
  EXPECT_EQ(button.Parent(), &panel);
  EXPECT_EQ(label.Parent(), &form);
  EXPECT_EQ(form.ClientWidth(), 200);
  EXPECT_EQ(form.ClientHeight(), 120);
  EXPECT_EQ(form.BorderStyle(), TFormBorderStyle::bsNone);
  EXPECT_EQ(panel.BevelOuter(), TPanelBevel::bvNone);
  EXPECT_EQ(button.Cursor(), crHandPoint);
  // Fonts and hints come down from the parents.
  EXPECT_EQ(button.Font().Height(), -13);
  EXPECT_TRUE(button.Font().Style().Contains(TFontStyle::fsBold));
  EXPECT_EQ(label.Font().Name(), "Arial");
  EXPECT_TRUE(button.ShowHint());
  EXPECT_TRUE(label.Transparent());
  EXPECT_GT(label.Width(), 0);  // sized to its text
  // Panel1 covers x 100 to 199 and y 0 to 59 and Button1 ends before (140, 30), so this is bare
  // panel; (50, 10) lies left of the panel and above the label, on the form.
  EXPECT_EQ(h.Pixel(150, 50), clRed);
  EXPECT_EQ(h.Pixel(50, 10), clWhite);
  h.ClickControl(button);
  EXPECT_EQ(form.clicks, 1);
}

TEST_F(ReadForm, UnknownPropertyIsAReadErrorNamingIt) {
  TTestForm& form = Create<TTestForm>(static_cast<TComponent&>(h.App()));
  const char* bad = "object TestForm: TTestForm\n  object P: TPanel\n    Colour = clRed\n  end\nend\n";
  try {
    ReadComponentText(form, bad, "TTestForm");
    // FAIL returns from the test, so reaching it means the unknown property was accepted; an
    // exception other than EReadError fails the test too.
    FAIL() << "no error";
  } catch (const EReadError& e) {
    EXPECT_NE(std::string(e.what()).find("Colour"), std::string::npos) << e.what();
  }
}

TEST_F(ReadForm, GlyphAndPictureDataAreReadIntoTheControls) {
  TBitmap bmp(3, 2);
  bmp.Canvas().Brush.Color = clLime;
  bmp.Canvas().FillRect(Rect(0, 0, 3, 2));
  std::string hex;
  const char* digits = "0123456789ABCDEF";
  // Each byte becomes two hex digits, high half first, the way binary properties are written
  // between braces.
  for (uint8_t b : bmp.WriteData()) {
    hex += digits[b >> 4];
    hex += digits[b & 15];
  }
  // Picture.Data: the class name as a short string, then the bitmap's stored form.
  std::string pictureHex = "07";
  // The 07 above is the length of TBitmap; its letters follow as bytes, T (0x54) giving 54.
  for (char c : std::string("TBitmap")) {
    pictureHex += digits[static_cast<uint8_t>(c) >> 4];
    pictureHex += digits[c & 15];
  }
  pictureHex += hex;
  const std::string text = "object TestForm: TTestForm\n"
                           "  object Button1: TSpeedButton\n    Glyph.Data = {" + hex + "}\n  end\n"
                           "  object Image1: TImage\n    Picture.Data = {" + pictureHex + "}\n  end\nend\n";
  TTestForm& form = Create<TTestForm>(static_cast<TComponent&>(h.App()));
  ReadComponentText(form, text, "TTestForm");
  auto& button = h.Find<TSpeedButton>("Button1");
  EXPECT_EQ(button.Glyph().Width(), 3);
  // The far corner: column 2 of row 1 in a 3 by 2 bitmap.
  EXPECT_EQ(PixelToRGB(button.Glyph().ScanLine(1)[2]), clLime);
  auto& image = h.Find<TImage>("Image1");
  EXPECT_EQ(image.Picture().Width(), 3);
  EXPECT_EQ(image.Picture().Height(), 2);
}

TEST_F(ReadForm, ARootReadsItsDescriptionWhenMadeThenScalesThenRunsOnCreate) {
  const char* text = R"(object TestForm: TTestForm
  ClientHeight = 100
  ClientWidth = 200
  Font.Height = -15
  ParentFont = False
  PixelsPerInch = 120
  object Panel1: TPanel
    Left = 20
    Top = 10
    Width = 50
    Height = 30
  end
end
)";
  SetRootReader([text](TComponent& root) {
    // The reader is called for whichever root is being made, so it picks its own by type; a
    // Watching passes as the TTestForm it derives from.
    if (dynamic_cast<TTestForm*>(&root)) ReadComponentText(root, text, "TTestForm");
  });
  struct Watching : TTestForm {
    using TTestForm::TTestForm;
    // Stays -1 if DoCreate does not run or runs before Panel1 has been read, and would be 20 if it
    // ran before scaling.
    int32_t panelLeftAtCreate = -1;
    void DoCreate() override {
      if (auto* p = dynamic_cast<TPanel*>(FindComponent("Panel1"))) panelLeftAtCreate = p->Left();
    }
  };
  Watching& form = Create<Watching>(static_cast<TComponent&>(h.App()));
  SetRootReader(nullptr);
  auto& panel = h.Find<TPanel>("Panel1");
  // Designed at 120 pixels per inch, shown at 96: everything by 96 / 120.
  EXPECT_EQ(panel.Left(), 16);
  // 10 * 96 / 120 = 8; likewise 50 gives 40, 30 gives 24, the client width 200 gives 160 and the
  // font height -15 gives -12.
  EXPECT_EQ(panel.Top(), 8);
  EXPECT_EQ(panel.Width(), 40);
  EXPECT_EQ(panel.Height(), 24);
  EXPECT_EQ(form.ClientWidth(), 160);
  EXPECT_EQ(form.Font().Height(), -12);
  EXPECT_EQ(form.PixelsPerInch(), 96);
  EXPECT_EQ(form.panelLeftAtCreate, 16);  // OnCreate sees the read and scaled form
}

TEST_F(ReadForm, DataModuleAndFrameReadTheirOwnDescriptions) {
  SetRootReader([](TComponent& root) {
    if (dynamic_cast<TTestModule*>(&root))
      ReadComponentText(root, "object M: TTestModule\n  OldCreateOrder = False\n  Height = 150\n  Width = 215\n"
                              "  object T: TTimer\n    Interval = 55\n  end\nend\n", "TTestModule");
    if (dynamic_cast<TTestFrame*>(&root))
      ReadComponentText(root, "object F: TTestFrame\n  Width = 320\n  Height = 240\n"
                              "  object Inside: TPanel\n    Left = 4\n  end\nend\n", "TTestFrame");
  });
  std::vector<std::string> log;
  TTestModule& module = Create<TTestModule>(static_cast<TComponent&>(h.App()));
  EXPECT_EQ(module.DesignWidth, 215);
  ASSERT_NE(module.FindComponent("T"), nullptr);
  // Runs inside Free below and logs whether the owned timer can still be found at that point. The
  // lambda holds log and module by reference, so both must still exist then.
  module.OnDestroy = [&](TObject*) { log.push_back(module.FindComponent("T") ? "destroy, timer still there" : "gone"); };
  module.Free();
  EXPECT_EQ(log, (std::vector<std::string>{"destroy, timer still there"}));

  TForm& form = Create<TForm>(static_cast<TComponent&>(h.App()));
  TTestFrame& frame = Create<TTestFrame>(static_cast<TComponent&>(form));
  frame.SetParent(&form);
  TComponent* inside = frame.FindComponent("Inside");  // the frame owns what it describes
  ASSERT_NE(inside, nullptr);
  // The cast holds only because the description makes Inside a TPanel. Nesting in the text decides
  // the parent, so it is the frame and not the form.
  EXPECT_EQ(static_cast<TControl*>(inside)->Parent(), &frame);
  EXPECT_EQ(frame.Width(), 320);
}

}  // namespace
}  // namespace uitest
