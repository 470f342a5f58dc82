// The status bars of the running frame: the alarm field's colours per priority and in NIV,
// the patient symbol, the help line from the page and the edit, the limit messages and the
// alarm advice, as values and as pixels on the screen.

#include <gtest/gtest.h>

#include "simdevice/SimImage.h"
#include "tests/frontpanel/FrameFixture.h"

namespace frontpanel {
namespace {

using testing::FrameTest;
using platform::TColor;

// Drives the status bars of a running frame by writing the model's message masks and the data
// module's values, then reads the result back as texts, font numbers and pixels. The tests start
// from the ventilation state. SetMessages and SetNIV end with a turn of the harness, so pixels are
// read after it. The colours hold blue in the high byte and red in the low one, as kBlue and kRed
// show.
constexpr TColor kBlue = 0x00FF0000, kGreen = 0x00B5FF00, kYellow = 0x0000FFFF, kRed = 0x000000FF;

class StatusBar : public FrameTest {
 protected:
  // The alarm field's background, right of its text shape.
  TColor AlarmField() { return PixelOf(*F().vd_Status_Alarm, 251, 2); }
  TColor TopBar() { return PixelOf(*F().pnl_StatusTop, 2, 2); }
  // Replaces all three masks at once, so a bit that is not passed again is withdrawn: after
  // SetMessages(0x2000, 0, 0), a call with three zeros clears the warning.
  void SetMessages(uint32_t warnings, uint32_t cautions, uint32_t advisories) {
    Model().Warnings->SetValue(static_cast<int32_t>(warnings));
    Model().Cautions->SetValue(static_cast<int32_t>(cautions));
    Model().Advisories->SetValue(static_cast<int32_t>(advisories));
    h.Turn();
  }
  void SetNIV(bool on) {
    Dm().strt_NIV->SetAsInteger(on ? 1 : 0);
    F().UpdateNIVDisplay();  // the device module's rule does this when the choice changes
    h.Turn();
  }
};

TEST_F(StatusBar, TheAlarmFieldTakesThePriorityColours) {
  ToVentilation();
  struct Row {
    uint32_t w, c, a;
    bool niv;
    TColor field;
    int32_t font;
    const char* text;
  };
  // The rows share one frame, so their order matters. The fifth raises nothing yet expects "MV low
  // !!!", because the fourth raised 0x2000 and the cleared warning stays latched; the sixth shows
  // that a new caution takes the field from it. One, two and three exclamation marks go with
  // advisory, caution and warning.
  const Row rows[] = {
      {0, 0, 0, false, kBlue, 16, ""},
      {0, 0, 0x1, false, kYellow, 6, "Nebulizer on !"},
      {0, 0x4, 0, false, kYellow, 6, "Apnoea ventilation !!"},
      {0x2000, 0, 0, false, kRed, 16, "MV low !!!"},
      {0, 0, 0, true, kGreen, 6, "MV low !!!"},  // the cleared warning stays shown
      {0, 0x4, 0, true, kYellow, 6, "Apnoea ventilation !!"},
      {0x2000, 0, 0, true, kRed, 16, "MV low !!!"},
  };
  for (const Row& r : rows) {
    // NIV changes while the messages of the row before are still set. In the fifth row the warning
    // is thus cleared with NIV already on, and the field must turn from red to green, not to blue.
    SetNIV(r.niv);
    SetMessages(r.w, r.c, r.a);
    EXPECT_EQ(AlarmField(), r.field) << r.text << " niv " << r.niv;
    EXPECT_EQ(F().vd_Status_Alarm->FontIndex(), r.font) << r.text;
    EXPECT_EQ(F().st_Alarm->GetText(), r.text);
    // The rest of the top bar follows NIV alone: in the fourth row the field is red and the bar
    // beside it stays blue.
    EXPECT_EQ(TopBar(), r.niv ? kGreen : kBlue);
  }
  Save("status-alarm-niv");
}

TEST_F(StatusBar, NIVRecoloursBothBarsAndShowsTheMaskSymbol) {
  ToVentilation();
  SetNIV(true);
  EXPECT_TRUE(F().vd_Status_NIV->Visible());
  EXPECT_EQ(F().img_Status_Trigger->BmpIndex(), 31) << "the black adult symbol";
  EXPECT_EQ(PixelOf(*F().pnl_StatusBottom, 300, 2), kGreen);
  EXPECT_EQ(F().vd_Status_Mode->FontIndex(), 6);
  EXPECT_EQ(F().vd_Status_Patient->FontIndex(), 6);
  using Controls = std::initializer_list<simdevice::TSimGraphicControl*>;
  for (simdevice::TSimGraphicControl* c : Controls{F().vd_Status_Modeext1, F().vd_Status_Modeext2, F().vdStatusAlarmInfo,
                                                   F().vdStatusContextInfo, F().vdStatusClipinfo})
    EXPECT_EQ(c->FontIndex(), 2) << c->Name();
  Save("status-niv");
  SetNIV(false);
  EXPECT_FALSE(F().vd_Status_NIV->Visible());
  EXPECT_EQ(F().img_Status_Trigger->BmpIndex(), 8);
  EXPECT_EQ(F().vdStatusClipinfo->FontIndex(), 17);
  EXPECT_EQ(PixelOf(*F().pnl_StatusBottom, 300, 2), kBlue);
}

TEST_F(StatusBar, ThePatientFieldShowsTheCategory) {
  ToVentilation();
  EXPECT_EQ(F().st_PatientStatus->GetText(), "A");
  Dm().VS_PatientMode->SetAsInteger(1);
  // Refreshed by hand, as SetNIV does for its colours, before the text and the symbol are read.
  F().UpdatePatientSymbol();
  EXPECT_EQ(F().st_PatientStatus->GetText(), "P");
  EXPECT_EQ(F().img_Status_Trigger->BmpIndex(), 12);
}

TEST_F(StatusBar, TheHelpLineFollowsThePageAndTheValueBeingEdited) {
  ToVentilation();
  // The key toggles the help line: this click shows it and the one at the end of the test hides
  // it.
  Click(*F().HARDKEY_INFO);
  EXPECT_TRUE(F().vdStatusContextInfo->Visible());
  EXPECT_EQ(F().vtxt_ContextInfo->GetText(), "Change ventilation mode/setting : \\bmres9") << "page 8's help";
  Click(*F().HARDKEY_LIMITS);
  EXPECT_EQ(F().vtxt_ContextInfo->GetText(), "Change alarm limit : \\bmres9");
  // A value with a Tag shows its own help while it is edited.
  values::TIntValue& volume = platform::Create<values::TIntValue>(static_cast<platform::TComponent&>(F()));
  // The Tag selects the help text, so it is set before the edit opens.
  volume.SetTag(22);
  volume.EditAt(2);
  EXPECT_EQ(F().vtxt_ContextInfo->GetText(), "Adjust loudness :\\line dial and press \\bmres10");
  h.Turn();
  Save("status-help");
  // Ending the edit must bring back the help of the limits page, which is still open beneath it.
  values::ValueStack().CancelValue(volume);
  EXPECT_EQ(F().vtxt_ContextInfo->GetText(), "Change alarm limit : \\bmres9");
  Click(*F().HARDKEY_INFO);
  EXPECT_FALSE(F().vdStatusContextInfo->Visible());
}

TEST_F(StatusBar, LimitMessagesAndAlarmAdviceShowInTheLowerBar) {
  ToVentilation();
  Dm().VS_ClipInfo->SetAsInteger(36);
  EXPECT_EQ(F().vtxt_ClipInfo->GetText(), "PEEP must be set below Paw \\bmres11  !");
  EXPECT_TRUE(F().vdStatusClipinfo->Visible());
  // Switches the help line on first, so that it and the advice are visible together when their
  // order is checked below.
  Click(*F().HARDKEY_INFO);
  SetMessages(0x2000, 0, 0);
  EXPECT_EQ(F().vtxt_AlarmInfo->GetText(), "Patient ? Alarm limit ?");
  EXPECT_TRUE(F().vdStatusAlarmInfo->Visible());
  EXPECT_TRUE(F().vdStatusContextInfo->Visible());
  // The advice lies over the help line in the same place.
  auto order = [&](const platform::TControl* c) {
    for (int i = 0; i < F().Q7Display->ControlCount(); ++i)
      if (F().Q7Display->Controls(i) == c) return i;
    return -1;
  };
  EXPECT_GT(order(F().vdStatusAlarmInfo), order(F().vdStatusContextInfo));
  // With the warning gone its latched text remains, and the advice now asks for Reset; the click
  // on the reset key below is what hides it.
  SetMessages(0, 0, 0);
  EXPECT_EQ(F().vtxt_AlarmInfo->GetText(), "Confirm : press Reset");
  Save("status-advice");
  Click(*F().HARDKEY_RESETCHECK);
  EXPECT_FALSE(F().vdStatusAlarmInfo->Visible());
}

TEST_F(StatusBar, TheLogbookHoldsThePowerAndAlarmEntries) {
  ToVentilation();
  SetMessages(0, 0, 0x1);  // "Nebulizer on": not logged
  SetMessages(0x2000, 0, 0);
  F().SetOn(false);
  // Three entries: power on from ToVentilation, the warning and power off. The count is asserted
  // first because the texts are then read by index. The logged warning reads "MV low", without the
  // marks the alarm field adds.
  ASSERT_EQ(Log().GetEventCount(), 3);
  EXPECT_EQ(Log().GetEventText(0), "Power on");
  EXPECT_EQ(Log().GetEventText(1), "MV low");
  EXPECT_EQ(Log().GetEventText(2), "Power off");
}

}  // namespace
}  // namespace frontpanel
