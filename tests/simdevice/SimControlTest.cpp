// The simulated control: layout flags and their conversions, the label's views on them, Text
// as the first line of Strings, layout changes, copying, and the press protocol.

#include <vector>

#include "simdevice/CustomSimShapes.h"
#include "simdevice/SimControl.h"
#include "simdevice/SimImage.h"
#include "simdevice/SimLabel.h"
#include "simdevice/SimPanel.h"
#include "simdevice/TextShapes.h"
#include "tests/simdevice/SimControlsFixture.h"

namespace kittest {
namespace {

// --- layout and text flags ---------------------------------------------------------------

struct LayoutCase {
  TSimControlLayout layout;
  int32_t flags;
  // Differs from layout where two members exclude each other: {sclCenter, sclRight} becomes 0x1
  // and reads back as {sclCenter}.
  TSimControlLayout back;
};

// Centre beats right, vertical centre beats bottom, and single line beats word break; the glyph
// flags combine freely. The last case adds up as 0x2 + 0x8 + 0x10 + 0x2000000 = 0x200001A.
TEST(SimControlLayout, LayoutAndTextFlagsConvertByTheTable) {
  const LayoutCase cases[] = {
      {{}, 0, {}},
      {{sclCenter, sclRight}, 0x1, {sclCenter}},
      {{sclRight}, 0x2, {sclRight}},
      {{sclVCenter, sclBottom}, 0x4, {sclVCenter}},
      {{sclBottom}, 0x8, {sclBottom}},
      {{sclSingleLine, sclWordBreak}, 0x20, {sclSingleLine}},
      {{sclWordBreak}, 0x10, {sclWordBreak}},
      {{sclGlyphLeft, sclGlyphTop}, 0x3000000, {sclGlyphLeft, sclGlyphTop}},
      {{sclRight, sclBottom, sclWordBreak, sclGlyphTop}, 0x200001A, {sclRight, sclBottom, sclWordBreak, sclGlyphTop}},
  };
  for (const LayoutCase& c : cases) {
    EXPECT_EQ(LayoutToTextFlags(c.layout), c.flags) << int(c.layout.Bits());
    EXPECT_EQ(TextFlagsToLayout(c.flags), c.back) << c.flags;
  }
  // Bits without a layout are lost.
  EXPECT_EQ(TextFlagsToLayout(0x10000040), TSimControlLayout{});
  // 0x33 holds both bits of two excluding pairs, 0x1 with 0x2 and 0x10 with 0x20. The precedence
  // therefore also holds when reading flags that no layout would have produced.
  EXPECT_EQ(TextFlagsToLayout(0x33), (TSimControlLayout{sclCenter, sclSingleLine}));
}

// Counts the calls the control makes to its own virtual methods, so the tests can tell how often
// something happened and not just the final state.
struct Probe : TSimControl {
  using TSimControl::TSimControl;
  int layoutChanges = 0;
  int released = 0;
  int clicks = 0;
  void Click() override {
    ++clicks;
    // The inherited Click must still run, because it is what reaches OnClick, which the press
    // tests count separately.
    TSimControl::Click();
  }
  // Gives the tests a public way to switch on the mouse events, which a new control does not take.
  void Standard() { EnableStandardEvents(); }

 protected:
  void LayoutChanged() override {
    ++layoutChanges;
    TSimControl::LayoutChanged();
  }
  void Released() override { ++released; }
};

TEST_F(SimControlsTest, TheLabelsAlignmentViewsReplaceTheirFlags) {
  Read(ScreenForm(R"(    object L: TSimLabel
      Left = 10
      Top = 10
      Width = 100
      Height = 30
      Layout = [sclCenter, sclRight]
      Text = 'Hello'
      TextHAlignment = taRightJustify
      TextVAlignment = vaBottom
      TextWordWrap = True
    end
)"));
  TSimLabel& l = Get<TSimLabel>("L");
  // The properties apply in the order they stand: Layout gives 0x1, right alignment replaces that
  // with 0x2, bottom adds 0x8 and word wrap adds 0x10, which makes 0x1A.
  EXPECT_EQ(l.TextFlags(), 0x1A);
  EXPECT_EQ(l.Strings().Text(), "Hello\r\n");
  l.SetTextFlags(0x12);
  // Only the horizontal bits are exchanged: 0x12 loses 0x2 and gains 0x1, while the word break bit
  // 0x10 stays.
  l.SetTextHAlignment(TAlignment::taCenter);
  EXPECT_EQ(l.TextFlags(), 0x11);
  EXPECT_EQ(l.TextHAlignment(), TAlignment::taCenter);
  l.SetTextFlags(0x3);  // right and centre: centre wins on reading
  // This view looks at the right bit first, so 0x3 reads as right justified, whereas
  // TextFlagsToLayout turns the same two bits into sclCenter.
  EXPECT_EQ(l.TextHAlignment(), TAlignment::taRightJustify);
  // Left has no bit of its own; setting it clears both 0x1 and 0x2. Top does the same for 0x4 and
  // 0x8 below.
  l.SetTextHAlignment(TAlignment::taLeftJustify);
  EXPECT_EQ(l.TextFlags(), 0);
  l.SetTextVAlignment(TTextVAlignment::vaCenter);
  EXPECT_EQ(l.TextFlags(), 0x4);
  EXPECT_EQ(l.TextVAlignment(), TTextVAlignment::vaCenter);
  l.SetTextFlags(0xC);
  // With both vertical bits set, bottom is reported, just as right is for the horizontal pair.
  EXPECT_EQ(l.TextVAlignment(), TTextVAlignment::vaBottom);
  l.SetTextVAlignment(TTextVAlignment::vaTop);
  EXPECT_EQ(l.TextFlags(), 0);
  l.SetTextWordWrap(true);
  EXPECT_TRUE(l.TextWordWrap());
  EXPECT_EQ(l.Layout(), TSimControlLayout{sclWordBreak});
}

TEST_F(SimControlsTest, TextIsTheFirstLineAndTheCaptionWhenThereIsNone) {
  auto c = CreateUnowned<Probe>();
  c->SetCaption("Hello");
  EXPECT_EQ(c->Text(), "Hello");
  EXPECT_EQ(c->Strings().Count(), 1);  // the caption became the first line
  c->SetText("Other");
  EXPECT_EQ(c->Strings().Count(), 1);
  EXPECT_EQ(c->Strings().Get(0), "Other");
  c->Strings().Add("second");
  c->SetText("First");
  EXPECT_EQ(c->Strings().Text(), "First\r\nsecond\r\n");
  auto d = CreateUnowned<Probe>();
  // With no line to replace, SetText has to add one.
  d->SetText("new");
  EXPECT_EQ(d->Strings().Count(), 1);
}

TEST_F(SimControlsTest, LayoutChangesComeFromNewFlagsAndNewSizesOnly) {
  auto c = CreateUnowned<Probe>();
  c->SetTextFlags(0x5);
  c->SetTextFlags(0x5);
  EXPECT_EQ(c->layoutChanges, 1);
  // The comparison is made on the converted flags: centre 0x1 and vertical centre 0x4 give the 0x5
  // already set, so nothing is announced.
  c->SetLayout({sclCenter, sclVCenter});  // the same flags
  EXPECT_EQ(c->layoutChanges, 1);
  c->SetBounds(5, 5, c->Width(), c->Height());  // moved only
  EXPECT_EQ(c->layoutChanges, 1);
  // Relies on a new control not being 30 wide; otherwise the size would be unchanged and no call
  // would come.
  c->SetBounds(5, 5, 30, c->Height());
  EXPECT_EQ(c->layoutChanges, 2);
}

TEST_F(SimControlsTest, CopyingAddsAnimationFlagsAndBorder) {
  auto a = CreateUnowned<Probe>();
  auto b = CreateUnowned<Probe>();
  a->SetAnimated(true);
  a->SetTextFlags(0x21);
  a->SetBorder({sbTop, sbRight});
  a->SetBounds(1, 2, 30, 40);
  // Assign carries the bounds too, not just the properties this control adds.
  b->Assign(*a);
  EXPECT_TRUE(b->Animated());
  EXPECT_EQ(b->TextFlags(), 0x21);
  EXPECT_EQ(b->Border(), (TSimPanelBorder{sbTop, sbRight}));
  EXPECT_EQ(b->BoundsRect(), a->BoundsRect());
}

TEST_F(SimControlsTest, ALabelCopiedFromShapesTakesTheFirstLabelShapesFontAndFlags) {
  auto image = CreateUnowned<TSimImage>();
  TStringList lines;
  // The 3 is the font index. The closing 1, 2 stand for centre and bottom, which become 0x1 + 0x8
  // = 0x9 in the label's flags.
  lines.Add("Label 0, 0, 0, 40, 12, -1, 3, 1, 2");
  image->Shapes().Assign(lines);
  auto label = CreateUnowned<TSimLabel>();
  label->Assign(*image);
  EXPECT_EQ(label->TextFlags(), 0x9);  // centre, bottom
  // FontIndex 3 is applied against the control's tables: without a manager it falls to -1,
  // so the copy is seen on a label that sits on a screen.
  Read(ScreenForm("    object L: TSimLabel\n      Left = 0\n      Top = 0\n      Width = 40\n      Height = 20\n    end\n"));
  Get<TSimLabel>("L").Assign(*image);
  EXPECT_EQ(Get<TSimLabel>("L").FontIndex(), 3);
  // The height comes from entry 3 of the screen's font table, so the index was really looked up
  // and not merely stored.
  EXPECT_EQ(Get<TSimLabel>("L").Font().Height(), -15);
  // A first shape of another kind gives nothing.
  lines.Clear();
  // This Val asks for centring in both directions, so flags of 0 on the label show that it was
  // ignored, not that it had nothing to give.
  lines.Add("Val 0, 0, 40, 12, -1, 1, 1, 1");
  image->Shapes().Assign(lines);
  auto other = CreateUnowned<TSimLabel>();
  other->Assign(*image);
  EXPECT_EQ(other->TextFlags(), 0);
  auto copy = CreateUnowned<TSimImage>();
  copy->Assign(*image);
  // Between two images the whole shape list is copied, whatever kinds it holds.
  EXPECT_TRUE(copy->Shapes().SameAs(image->Shapes()));
}

TEST_F(SimControlsTest, ScalingAShapesControlScalesItsShapesByTheSameRatio) {
  auto image = CreateUnowned<TSimImage>();
  image->SetBounds(10, 10, 100, 40);
  TStringList lines;
  lines.Add("Val 10, 0, -1, 12, -1, -1, 0, 2");
  image->Shapes().Assign(lines);
  image->ChangeScale(2, 1);
  // Position and size both double: 20 + 2 * 100 = 220 and 20 + 2 * 40 = 100.
  EXPECT_EQ(image->BoundsRect(), Rect(20, 20, 220, 100));
  const TShapeGraphic& shape = image->Shapes().GetItem(0);
  EXPECT_EQ(shape.Left, 20);
  // The far edge 10 - 1 = 9 becomes 18, and 18 less the new Left of 20 is -2.
  EXPECT_EQ(shape.Width, -2);  // still the client width
  EXPECT_EQ(shape.Height, 24);
}

// --- the press protocol ------------------------------------------------------------------------

struct Press : SimControlsTest {
  void SetUp() override {
    SimControlsTest::SetUp();
    // The class has to be registered before Read, because the form text names TPressProbe and the
    // reader must be able to create it.
    platform::RegisterClass<Probe, TSimControl>("TPressProbe");
    Read(ScreenForm(R"(    object Keyed: TPressProbe
      Left = 10
      Top = 10
      Width = 40
      Height = 30
    end
    object Plain: TPressProbe
      Left = 100
      Top = 10
      Width = 40
      Height = 30
    end
)"));
    // Only Keyed gets the standard events. Plain stays as it was created, which the last test
    // depends on.
    K().Standard();
    K().OnClick = [this](TObject*) { ++onClicks; };
  }
  Probe& K() { return Get<Probe>("Keyed"); }
  int onClicks = 0;
};

TEST_F(Press, ALeftPressClicksAtOnceAndLeavingEndsThePress) {
  h.Press(20, 20);
  EXPECT_TRUE(K().Pressed());
  EXPECT_EQ(onClicks, 1);
  EXPECT_EQ(K().released, 0);
  // The point lies outside both controls, so the press ends by leaving and not by entering another
  // control.
  h.MoveTo(80, 80);  // off the control with the button held
  EXPECT_FALSE(K().Pressed());
  EXPECT_EQ(K().released, 1);
  h.Release(80, 80);
  // Once the press has ended, a release changes nothing, even back over the control: released
  // stays 1 and no click follows.
  h.Release(20, 20);
  EXPECT_EQ(K().released, 1);
  EXPECT_EQ(onClicks, 1);
}

TEST_F(Press, ReleasingTheButtonEndsThePressAndClicksNothingMore) {
  h.Press(20, 20);
  h.Release(20, 20);
  EXPECT_FALSE(K().Pressed());
  EXPECT_EQ(K().released, 1);
  // The click belongs to the press, so a full press and release must count one and not two.
  EXPECT_EQ(onClicks, 1);  // no second click on release
  // The other buttons neither click nor start a press.
  h.Press(20, 20, THostButton::Right);
  h.Release(20, 20, THostButton::Right);
  h.Press(20, 20, THostButton::Middle);
  EXPECT_EQ(onClicks, 1);
  EXPECT_FALSE(K().Pressed());
}

TEST_F(Press, BecomingDisabledEndsThePress) {
  h.Press(20, 20);
  // Disabling in the middle of a press must end it, and Released runs once, as it does for a
  // normal release.
  K().SetEnabled(false);
  EXPECT_FALSE(K().Pressed());
  EXPECT_EQ(K().released, 1);
  K().Release();
  EXPECT_EQ(K().released, 1);  // Release only ends a press
}

TEST_F(Press, ANewControlTakesNoMouseEvents) {
  Probe& plain = Get<Probe>("Plain");
  int clicks = 0;
  plain.OnClick = [&clicks](TObject*) { ++clicks; };
  // The point is inside Plain, so the missing clicks come from the events being off and not from a
  // miss.
  h.Press(110, 20);
  h.Release(110, 20);
  h.DoubleClick(110, 20);
  EXPECT_EQ(clicks, 0);
  EXPECT_FALSE(plain.Pressed());
  // Without a press the control must not hold the mouse either, or it would keep later events from
  // the other controls.
  EXPECT_FALSE(plain.MouseCapture());
}

}  // namespace
}  // namespace kittest
