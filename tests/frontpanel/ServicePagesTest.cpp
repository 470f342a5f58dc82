// The screen's pages of the alarm limits, manoeuvres, calibration and the configuration pages,
// from power-on into ventilation on the program harness: every page reached through its hard
// key and its keys, the configuration lock with the code pad, an alarm limit and the loudness
// edited with the knob, the keys whose function is not provided, the NIV-only keys.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frontpanel/Q7CustomButton.h"
#include "frontpanel/Q7Slider.h"
#include "frontpanel/TouchCode.h"
#include "platform/core/Numbers.h"
#include "simdevice/SimPage.h"
#include "simdevice/beeper/AlarmBeeper.h"
#include "tests/frontpanel/FrameFixture.h"
#include "ventdata/VentModelBoundValues.h"

namespace frontpanel {
namespace {

using testing::FrameTest;

constexpr uint16_t kUp = 38;  // a clockwise step: the value goes up
constexpr uint16_t kDown = 40;
// The screen reports more than hints through the same notification. The recorder in SetUp keeps
// the data of this event number and drops the rest.
constexpr int kHintEvent = 10;
// The low byte is red and the third one blue, so 0x0000FFFF is red plus green, which is yellow.
// The pixel checks compare whole values, so a shade that is off by one fails.
constexpr platform::TColor kYellow = 0x0000FFFF, kKeyGreen = 0x00B5FF00;

// Googletest builds a new fixture for each test, so both recorders start empty and no page, edit
// or unlocked state carries over from the test before.
class ServicePages : public FrameTest {
 protected:
  // The base class goes first because the frame has to exist before it is driven. The recorders
  // are attached after ToVentilation, so whatever the frame reports on the way from power-on is
  // not in the lists, and a test can compare them with exact contents such as {2}.
  void SetUp() override {
    FrameTest::SetUp();
    ToVentilation();
    F().OnMessage = [this](platform::TObject*, int32_t index) { messages.push_back(index); };
    F().Q7Display->OnControlNotification = [this](simdevice::TSimGraphicControl*, int32_t event, int32_t data) {
      if (event == kHintEvent) hints.push_back(data);
    };
  }

  template <class T = TQ7CustomButton>
  T& Get(const char* name) {
    auto* c = dynamic_cast<T*>(F().FindComponent(name));
    if (!c) ADD_FAILURE() << name << " is missing";
    return *c;
  }
  TQ7CustomButton& Key(const char* name) { return Get<TQ7CustomButton>(name); }
  // Turns the harness once after the click, so the checks that follow see the state after that
  // turn. Plain Click leaves this out.
  void ClickKey(const char* name) {
    Click(Key(name));
    h.Turn();
  }
  // The sign picks the direction and the magnitude the number of steps: Turn(-20) sends kDown
  // twenty times. The harness is not turned here, so a test that saves a picture afterwards calls
  // h.Turn() first; edit values can be read at once.
  void Turn(int steps) {
    for (int i = 0; i < (steps < 0 ? -steps : steps); ++i) {
      uint16_t key = steps > 0 ? kUp : kDown;
      F().KeyDown(key, 0);
    }
  }
  // Types the digits on the code pad, each a left click on its key.
  void TypeCode(const std::string& digits) {
    // The pad's areas are indexed by digit, so '5' gives Area(5), and the string may hold nothing
    // but digits. Areas are relative to the pad, so its window origin is added to get the point
    // for the harness, the middle of the key.
    TTouchCode& pad = Get<TTouchCode>("COMP_ACCESS");
    const platform::TPoint o = pad.WindowOrigin();
    for (char d : digits) {
      const platform::TRect& r = pad.Area(d - '0');
      h.Click(o.X + (r.Left + r.Right) / 2, o.Y + (r.Top + r.Bottom) / 2);
    }
    // One turn after the last digit, not one per digit. A code may also be split over two calls,
    // since the pad keeps the digits typed so far.
    h.Turn();
  }
  std::string Help() { return F().vtxt_ContextInfo->GetText(); }
  // The key's LED, filled yellow when lit.
  bool LedLit(const char* name) {
    // The turn comes before the pixel is read, so that the picture shows the state the last action
    // left. The point (6, 6) has to lie inside the LED; moving the LED on the key means changing
    // it here.
    h.Turn();
    return PixelOf(Key(name), 6, 6) == kYellow;
  }

  std::vector<int32_t> messages;  // the frame's messages to the main window
  std::vector<int32_t> hints;     // the screen's hint notifications, as the main window receives them
};

// --- ways in -----------------------------------------------------------------------------------

struct Way {
  const char* by;  // a hard key (HARDKEY_...) or a key of the screen
  int32_t page;
  // Empty for the calibration and configuration hard keys, whose first pages are checked by page
  // number alone.
  std::vector<const char*> lit;  // keys lit on the page reached: the way there
};

TEST_F(ServicePages, EveryPageIsReachedThroughItsWaysIn) {
  // The order of the rows matters, because they form one walk: a row starts on the page the row
  // before it reached. BUTTON_Monitoring is clicked on page 15, for example, and 5816 is typed on
  // page 35, which BUTTON_Beatmung has just opened. A new row must start from a key that stands on
  // the page before it.
  const std::vector<Way> ways = {
      {"HARDKEY_LIMITS", 15, {"BUTTON_Grenzen"}},
      {"BUTTON_Monitoring", 16, {"BUTTON_Monitoring"}},
      {"BUTTON_Logbuch1", 17, {"BUTTON_Logbuch1"}},
      {"BUTTON_Grenzen", 15, {"BUTTON_Grenzen"}},
      {"HARDKEY_MANOEUVRES", 23, {"BUTTON_P01"}},
      {"BUTTON_PEEPi", 24, {"BUTTON_PEEPi"}},
      {"BUTTON_P01", 23, {"BUTTON_P01"}},
      {"HARDKEY_CALIBRATION", 25, {}},
      {"BUTTON_CalO2", 26, {"BUTTON_CalO2"}},
      {"BUTTON_CalFlow", 27, {"BUTTON_CalFlow"}},
      {"BUTTON_CalCO2", 28, {"BUTTON_CalCO2"}},
      {"HARDKEY_CONFIGURATION", 29, {}},
      {"BUTTON_Akustik", 30, {"BUTTON_Akustik"}},
      {"BUTTON_Bildschirm", 31, {"BUTTON_Bildschirm"}},
      {"BUTTON_MesswerteKonf", 32, {"BUTTON_Bildschirm", "BUTTON_MesswerteKonf"}},
      {"BUTTON_KurvenKonf", 33, {"BUTTON_Bildschirm", "BUTTON_KurvenKonf"}},
      {"BUTTON_TrendsKonf", 34, {"BUTTON_Bildschirm", "BUTTON_TrendsKonf"}},
      {"BUTTON_Beatmung", 35, {"BUTTON_Beatmung"}},
      {"5816", 36, {"BUTTON_Beatmung"}},
      {"BUTTON_Modi", 37, {"BUTTON_Beatmung", "BUTTON_Modi"}},
      {"BUTTON_Patienten", 38, {"BUTTON_Beatmung", "BUTTON_Patienten"}},
      {"BUTTON_Starteinst", 39, {"BUTTON_Beatmung", "BUTTON_Starteinst"}},
      {"BUTTON_Moresettings", 44, {"BUTTON_Beatmung", "BUTTON_Moresettings"}},
      {"BUTTON_Grundeinst", 47, {"BUTTON_Grundeinst"}},
      {"BUTTON_Schnittstellen", 48, {"BUTTON_Grundeinst", "BUTTON_Schnittstellen"}},
      {"BUTTON_COM1", 49, {"BUTTON_Grundeinst", "BUTTON_Schnittstellen", "BUTTON_COM1"}},
      {"BUTTON_UhrzeitDatum", 50, {"BUTTON_Grundeinst", "BUTTON_UhrzeitDatum"}},
      {"BUTTON_SpracheEinheit", 51, {"BUTTON_Grundeinst", "BUTTON_SpracheEinheit"}},
      {"BUTTON_Service", 52, {"BUTTON_Grundeinst", "BUTTON_Service"}},
  };
  for (const Way& w : ways) {
    const std::string by = w.by;
    // The first characters tell the three kinds of entry apart: the HARDKEY_ prefix a hard key, a
    // leading digit a code for the pad, anything else a key of the screen.
    if (by.rfind("HARDKEY_", 0) == 0) {
      Click(*dynamic_cast<platform::TControl*>(F().FindComponent(w.by)));
      h.Turn();
    } else if (by[0] >= '0' && by[0] <= '9') {
      TypeCode(by);
    } else {
      ClickKey(w.by);
    }
    // Stops the test at the first wrong page, since the remaining rows would start from the wrong
    // place and report follow-on failures.
    ASSERT_EQ(Page(), w.page) << "by " << by;
    for (const char* lit : w.lit) EXPECT_EQ(Key(lit).State(), ksOn) << lit << " on page " << w.page;
    Save("service-page-" + std::to_string(w.page));
  }
}

TEST_F(ServicePages, TheNavigationKeysStandOnTheirPagesAndThoseBelow) {
  struct Row {
    const char* key;
    int32_t first, last;
  };
  // Both ends are inclusive. The ranges nest like the menus: BUTTON_Grundeinst covers 29 to 52,
  // BUTTON_Service 47 to 52 within it, and BUTTON_COM1 just 48 and 49.
  const Row rows[] = {
      {"BUTTON_Grenzen", 15, 17},       {"BUTTON_Logbuch1", 15, 17},     {"BUTTON_P01", 23, 24},
      {"BUTTON_CalCO2", 25, 28},        {"BUTTON_Akustik", 29, 52},      {"BUTTON_Grundeinst", 29, 52},
      {"BUTTON_TrendsKonf", 31, 34},    {"BUTTON_Moresettings", 36, 46}, {"BUTTON_Service", 47, 52},
      {"BUTTON_COM1", 48, 49},
  };
  for (const Row& r : rows) {
    TQ7CustomButton& key = Key(r.key);
    // Runs over pages 0 to 52 and compares both ways, so a key listed on one page too many fails
    // as well as a missing one. BUTTON_COM1 must be absent from 47 and 50. No key is clicked; the
    // check reads the page lists.
    for (int32_t page = 0; page < 53; ++page)
      EXPECT_EQ(key.Pages().Lists(F().Q7Display->Pages().Items(page)), page >= r.first && page <= r.last)
          << r.key << " page " << page;
  }
  // Keys of different levels can be lit together: on page 37 BUTTON_Beatmung, level 1, and
  // BUTTON_Modi, level 2, are both on, as the walk through the ways checks.
  EXPECT_EQ(Key("BUTTON_Akustik").Level(), 1);
  EXPECT_EQ(Key("BUTTON_Beatmung").Level(), 1);
  EXPECT_EQ(Key("BUTTON_Modi").Level(), 2);
}

// Down every way of the configuration tree by its keys: on the page reached, the keys of the way
// stay lit and nothing covers them, and the page's controls fit the band clear of each other.
TEST_F(ServicePages, TheKeysOfTheWayStayLitAndUncoveredOnEveryConfigurationPage) {
  struct Path {
    int32_t page;
    std::vector<const char*> keys;  // from page 29; "5816" is the access code typed on the pad
  };
  const std::vector<Path> paths = {
      {30, {"BUTTON_Akustik"}},
      {32, {"BUTTON_Bildschirm", "BUTTON_MesswerteKonf"}},
      {33, {"BUTTON_Bildschirm", "BUTTON_KurvenKonf"}},
      {34, {"BUTTON_Bildschirm", "BUTTON_TrendsKonf"}},
      {37, {"BUTTON_Beatmung", "5816", "BUTTON_Modi"}},
      {38, {"BUTTON_Beatmung", "5816", "BUTTON_Patienten"}},
      {40, {"BUTTON_Beatmung", "5816", "BUTTON_Starteinst", "BUTTON_StrtDruck"}},
      {41, {"BUTTON_Beatmung", "5816", "BUTTON_Starteinst", "BUTTON_StrtGewicht"}},
      {42, {"BUTTON_Beatmung", "5816", "BUTTON_Starteinst", "BUTTON_StrtPatient"}},
      {43, {"BUTTON_Beatmung", "5816", "BUTTON_Starteinst", "BUTTON_StrtAlarmgrenzen"}},
      {45, {"BUTTON_Beatmung", "5816", "BUTTON_Moresettings", "BUTTON_ConfigLeakCmp"}},
      {46, {"BUTTON_Beatmung", "5816", "BUTTON_Moresettings", "BUTTON_ConfigTube"}},
      {49, {"BUTTON_Grundeinst", "BUTTON_Schnittstellen", "BUTTON_COM1"}},
      {50, {"BUTTON_Grundeinst", "BUTTON_UhrzeitDatum"}},
      {51, {"BUTTON_Grundeinst", "BUTTON_SpracheEinheit"}},
      {52, {"BUTTON_Grundeinst", "BUTTON_Service"}},
  };
  // The area below the upper band, in the display's coordinates. Controls may touch its edges but
  // not cross them.
  const platform::TRect band{0, 199, 512, 358};
  // Fields recognised by the start of their name are left out of the layout checks. A new status
  // field with another prefix would be held to the band and to the overlap rule.
  auto statusField = [](const std::string& n) {
    for (const char* prefix : {"pnl_Status", "vd_Status", "vdStatus", "img_Status", "SimPanel6", "PAGE_"})
      if (n.rfind(prefix, 0) == 0) return true;
    return false;
  };
  Click(*F().HARDKEY_CONFIGURATION);
  h.Turn();
  for (const Path& path : paths) {
    // Starts each path from the same page. Page 29 is outside the ventilation configuration, so
    // that part is locked again and the paths through BUTTON_Beatmung type the code anew.
    F().Q7Display->SetActivePageIndex(29);
    h.Turn();
    ASSERT_EQ(Page(), 29);
    // Collects the keys clicked, without the code, because no control bears the name 5816 and
    // there is nothing to be lit for it.
    std::vector<const char*> way;
    for (const char* k : path.keys) {
      if (k[0] >= '0' && k[0] <= '9') {
        TypeCode(k);
        continue;
      }
      ClickKey(k);
      way.push_back(k);
    }
    ASSERT_EQ(Page(), path.page) << path.keys.back();
    for (const char* k : way) {
      TQ7CustomButton& key = Key(k);
      EXPECT_EQ(key.State(), ksOn) << k << " on page " << path.page;
      // Left and Top count from the display, the same coordinates ControlAtPos takes. If another
      // control lay over the middle of the key, that one would be returned and the comparison of
      // addresses would fail.
      const platform::TPoint centre{key.Left() + key.Width() / 2, key.Top() + key.Height() / 2};
      EXPECT_EQ(F().Q7Display->ControlAtPos(centre, true), &key) << k << " is covered on page " << path.page;
    }
    std::vector<const platform::TControl*> shown;
    for (int i = 0; i < F().Q7Display->ControlCount(); ++i) {
      const platform::TControl* c = F().Q7Display->Controls(i);
      // A control that ends at or above y = 199 belongs to the upper band and is skipped. One that
      // reaches across the line, say from 190 to 210, stays in and fails the check below.
      if (!c->Visible() || statusField(c->Name()) || c->BoundsRect().Bottom <= band.Top) continue;
      const platform::TRect r = c->BoundsRect();
      EXPECT_TRUE(r.Left >= band.Left && r.Top >= band.Top && r.Right <= band.Right && r.Bottom <= band.Bottom)
          << c->Name() << " on page " << path.page;
      shown.push_back(c);
    }
    // The inner loop starts at i + 1, so a pair is compared once and no control with itself.
    for (size_t i = 0; i < shown.size(); ++i)
      for (size_t j = i + 1; j < shown.size(); ++j) {
        const platform::TRect a = shown[i]->BoundsRect(), b = shown[j]->BoundsRect();
        // The comparisons are strict, so neighbours that share an edge do not overlap: with
        // a.Right and b.Left both 100, b.Left < a.Right is false.
        const bool overlap = a.Left < b.Right && b.Left < a.Right && a.Top < b.Bottom && b.Top < a.Bottom;
        // Pairs with the loudness panel may overlap. The panel is still held to the band like the
        // other controls.
        const bool volumePanel = shown[i]->Name() == "pnl_Volume" || shown[j]->Name() == "pnl_Volume";
        EXPECT_FALSE(overlap && !volumePanel) << shown[i]->Name() << " and " << shown[j]->Name() << " on page " << path.page;
      }
    Save("service-way-" + std::to_string(path.page));
  }
}

// --- the configuration lock --------------------------------------------------------------------

TEST_F(ServicePages, TheRightCodeOpensTheVentilationConfigurationUntilAnotherPageIsShown) {
  Click(*F().HARDKEY_CONFIGURATION);
  ClickKey("BUTTON_Beatmung");
  ASSERT_EQ(Page(), 35);
  // Compares the whole list, so the hint must be sent exactly once and neither the hard key nor
  // page 29 may send a message.
  EXPECT_EQ(messages, std::vector<int32_t>{2}) << "the access-code hint";
  EXPECT_EQ(Help(), "Enter access code : \\bmres9");
  // Differs from the right code in its last digit alone, so a pad that compared just the first
  // digits would be caught.
  TypeCode("5817");
  EXPECT_EQ(Page(), 35) << "a wrong code";
  TypeCode("5816");
  ASSERT_EQ(Page(), 36);
  // While the configuration is open, the key itself leads to the menu on page 36 instead of the
  // code page. The target page is where the lock's state can be read.
  EXPECT_EQ(Key("BUTTON_Beatmung").TargetPageIndex(), 36);
  EXPECT_EQ(Key("BUTTON_Beatmung").State(), ksOn);

  // Below the menu and back: no code, no hint.
  ClickKey("BUTTON_Starteinst");
  EXPECT_EQ(Page(), 39);
  ClickKey("BUTTON_Beatmung");
  EXPECT_EQ(Page(), 36);
  // Still the one message from before, so the way back to page 36 did not pass through the code
  // page.
  EXPECT_EQ(messages.size(), 1u);

  // A page outside the ventilation configuration locks it again.
  ClickKey("BUTTON_Akustik");
  // The target is already back at 35 on page 30, before the key is touched again: reaching the
  // other page locks, not the next click.
  EXPECT_EQ(Key("BUTTON_Beatmung").TargetPageIndex(), 35);
  ClickKey("BUTTON_Beatmung");
  EXPECT_EQ(Page(), 35);
  EXPECT_EQ(messages, (std::vector<int32_t>{2, 2}));
  TypeCode("5816");
  ASSERT_EQ(Page(), 36);
  // The same rule with a hard key, which leaves the configuration altogether from the unlocked
  // menu.
  Click(*F().HARDKEY_LIMITS);
  EXPECT_EQ(Page(), 15);
  Click(*F().HARDKEY_CONFIGURATION);
  ClickKey("BUTTON_Beatmung");
  EXPECT_EQ(Page(), 35) << "the hard key's page locked it";
}

TEST_F(ServicePages, AWrongCodeStaysOnTheCodePage) {
  Click(*F().HARDKEY_CONFIGURATION);
  ClickKey("BUTTON_Beatmung");
  TypeCode("1234");
  EXPECT_EQ(Page(), 35);
  // The right code is typed in two halves with a picture between them, so the digits must survive
  // the harness turn at the end of the first call. They must also not be appended to 1234.
  TypeCode("58");
  Save("service-code-typing");
  TypeCode("16");
  EXPECT_EQ(Page(), 36) << "the next digit after a wrong code starts a new one";
  // Neither the wrong nor the right entry changes the code the pad expects.
  EXPECT_EQ(Get<TTouchCode>("COMP_ACCESS").AccessCode(), kDefaultAccessCode);
}

// --- alarm limits -------------------------------------------------------------------------------

TEST_F(ServicePages, AnAlarmLimitIsEditedWithTheKnobAndConfirmed) {
  Click(*F().HARDKEY_LIMITS);
  ventdata::TVentLimitValue& mvHigh = *Dm().VA_MVHi;
  const int32_t before = mvHigh.AsInteger();
  TQ7CustomButton& key = Key("btnMV_UL");
  // The key shows the edit text, so the same comparison holds before the edit and again while the
  // knob is turned.
  EXPECT_EQ(key.Strings().Line(0), mvHigh.GetEditText());
  ClickKey("btnMV_UL");
  ASSERT_TRUE(mvHigh.IsEditing());
  EXPECT_EQ(key.State(), ksEditing);
  // The point (10, 4) is on the key's face: yellow during the edit, green again once the key is
  // off.
  EXPECT_EQ(PixelOf(key, 10, 4), kYellow);
  Turn(3);
  // Remembered because the knob changes just the edit value. The limit and the model are compared
  // with it after the push.
  const int32_t edited = mvHigh.GetEditValue();
  EXPECT_GT(edited, before);
  h.Turn();
  Save("service-limit-editing");
  EXPECT_EQ(key.Strings().Line(0), mvHigh.GetEditText());
  PushKnob();
  EXPECT_FALSE(mvHigh.IsEditing());
  EXPECT_EQ(mvHigh.AsInteger(), edited);
  EXPECT_EQ(Model().GetLimit(model::VA_MVHi), edited) << "the model takes the confirmed limit";
  EXPECT_EQ(key.State(), ksOff);
  h.Turn();
  EXPECT_EQ(PixelOf(key, 10, 4), kKeyGreen);

  // The lower limit stops below the upper one.
  ClickKey("btnMV_LL");
  ASSERT_TRUE(Dm().VA_MVLo->IsEditing());
  // More steps than needed, to run into the stop. The upper limit is the one confirmed above, so
  // the expected stop at edited - 1 shows that the range follows the new value and not the one
  // from power-on.
  Turn(400);
  EXPECT_EQ(Dm().VA_MVLo->GetEditValue(), edited - 1);
  EXPECT_EQ(F().vtxt_ClipInfo->GetText(), "Alarm \\bmres16  must be set below \\bmres11  !");
  ClickKey("btnMV_LL");
  EXPECT_FALSE(Dm().VA_MVLo->IsEditing()) << "a second touch cancels";
}

TEST_F(ServicePages, TheLimitKeysWithoutALimitOnlyCancelTheEdits) {
  Click(*F().HARDKEY_LIMITS);
  for (const char* name : {"btnfspn_LL", "btnTApnoe_LL", "btnVTi_LL", "btnPPeak_LL", "btnSpO2_UL"}) {
    // The edit is opened again in each pass, because the key under test has just cancelled it.
    // Without an open edit the check for a cancel would prove nothing.
    ClickKey("btnPPeak_UL");
    ASSERT_TRUE(Dm().VA_Paw->IsEditing());
    ClickKey(name);
    EXPECT_FALSE(Dm().VA_Paw->IsEditing()) << name;
    EXPECT_EQ(Page(), 15) << name;
    // No value is bound to these keys, which is why a click can start no edit of its own.
    EXPECT_EQ(Key(name).Value(), nullptr) << name;
  }
}

TEST_F(ServicePages, TheTilesAndKeysShowTheirValues) {
  Click(*F().HARDKEY_LIMITS);
  Ticks(200);  // some breaths, so the tiles show measured values
  h.Turn();
  Save("service-limits-running");
  struct Row {
    const char* key;
    values::TValue* value;
  };
  // Pairs each key with the limit it must be bound to. The comparison is by address, so two limits
  // that happen to have equal numbers cannot be mixed up unnoticed.
  const Row rows[] = {{"btnMV_LL", Dm().VA_MVLo},       {"btnMV_UL", Dm().VA_MVHi},
                      {"btnfspn_UL", Dm().VA_FreqSpnHi}, {"btnTApnoe_UL", Dm().VA_TApnoe},
                      {"btnetCO2_LL", Dm().VA_etCO2Lo},  {"btnetCO2_UL", Dm().VA_etCO2Hi},
                      {"btnVTi_UL", Dm().VA_VTHi},       {"btnPPeak_UL", Dm().VA_Paw},
                      {"btnSpO2_LL", Dm().VA_SpO2Lo}};
  for (const Row& r : rows) {
    EXPECT_EQ(Key(r.key).Value(), r.value) << r.key;
    EXPECT_EQ(Key(r.key).Strings().Line(0), r.value->GetEditText()) << r.key;
    // Two empty texts would pass the comparison above, so an empty one is ruled out separately.
    EXPECT_FALSE(r.value->GetEditText().empty()) << r.key;
  }
  // A fixed number beside the comparisons, which would also hold if key and value were wrong in
  // the same way.
  EXPECT_EQ(Key("btnSpO2_LL").Strings().Line(0), "90");
}

// --- loudness -----------------------------------------------------------------------------------

TEST_F(ServicePages, TheLoudnessIsEditedWithItsBarShownOnlyWhileEdited) {
  Click(*F().HARDKEY_CONFIGURATION);
  ClickKey("BUTTON_Akustik");
  ASSERT_EQ(Page(), 30);
  values::TIntValue& volume = *F().st_Volume;
  auto& bar = Get<TQ7Slider>("POTI_Volume");
  EXPECT_EQ(volume.AsInteger(), 8);
  EXPECT_EQ(simdevice::AlarmBeeper->Thread().Volume(), 8);
  // Checks that picture and panel are visible exactly when the bar is, then returns that state.
  // One call therefore covers the three controls.
  auto barShown = [&] {
    const bool shown = bar.Visible();
    EXPECT_EQ(F().img_Volume->Visible(), shown);
    EXPECT_EQ(F().pnl_Volume->Visible(), shown);
    return shown;
  };
  EXPECT_FALSE(barShown());
  EXPECT_EQ(Help(), "Change configuration : \\bmres9");

  ClickKey("BUTTON_Volume");
  ASSERT_TRUE(volume.IsEditing());
  EXPECT_TRUE(barShown());
  EXPECT_EQ(Help(), "Adjust loudness :\\line dial and press \\bmres10");
  Turn(4);
  // From 8, four steps give 12. The value itself stays at 8 until the push.
  EXPECT_EQ(volume.GetEditValue(), 12);
  // The border takes one pixel on either side, and the rest is full at 19. With an inner width of
  // 190 pixels, for example, 12 fills 190 * 12 / 19 = 120.
  EXPECT_EQ(bar.FillWidth(), platform::MulDiv(bar.ClientWidth() - 2, 12, 19));
  h.Turn();
  Save("service-loudness-editing");
  PushKnob();
  EXPECT_EQ(volume.AsInteger(), 12);
  EXPECT_EQ(simdevice::AlarmBeeper->Thread().Volume(), 12) << "the alarm tones follow";
  EXPECT_FALSE(barShown());
  EXPECT_TRUE(Key("BUTTON_Volume").Visible());

  // Cancelled by a second touch: the tones keep their loudness.
  ClickKey("BUTTON_Volume");
  Turn(-20);
  // Twenty steps down from 12 would give -8; the edit stops at 1, so the knob cannot silence the
  // tones.
  EXPECT_EQ(volume.GetEditValue(), 1);
  ClickKey("BUTTON_Volume");
  EXPECT_EQ(volume.AsInteger(), 12);
  EXPECT_EQ(simdevice::AlarmBeeper->Thread().Volume(), 12);
  EXPECT_FALSE(barShown());
}

// --- keys whose function is not provided --------------------------------------------------------

TEST_F(ServicePages, ANotProvidedKeyShowsHintZeroAndStillNavigates) {
  struct Row {
    const char* hardKey;
    std::vector<const char*> way;  // keys before the key under test
    const char* key;
    int32_t page;  // shown after its click
  };
  // Besides keys that open a page, the table holds keys that stay where they are, such as
  // BUTTON_Kal on 28. BUTTON_StartManoev is tried on both manoeuvre pages.
  const std::vector<Row> rows = {
      {"HARDKEY_CALIBRATION", {}, "BUTTON_CalO2", 26},
      {"HARDKEY_CALIBRATION", {}, "BUTTON_CalFlow", 27},
      {"HARDKEY_CALIBRATION", {"BUTTON_CalCO2"}, "BUTTON_Nullabgleich", 28},
      {"HARDKEY_CALIBRATION", {"BUTTON_CalCO2"}, "BUTTON_Filterpruefung", 28},
      {"HARDKEY_CALIBRATION", {"BUTTON_CalCO2"}, "BUTTON_Gaspruefung", 28},
      {"HARDKEY_CALIBRATION", {"BUTTON_CalCO2"}, "BUTTON_Kal", 28},
      {"HARDKEY_MANOEUVRES", {}, "BUTTON_StartManoev", 23},
      {"HARDKEY_MANOEUVRES", {"BUTTON_PEEPi"}, "BUTTON_StartManoev", 24},
      {"HARDKEY_CONFIGURATION", {"BUTTON_Grundeinst"}, "BUTTON_UhrzeitDatum", 50},
      {"HARDKEY_CONFIGURATION", {"BUTTON_Grundeinst"}, "BUTTON_SpracheEinheit", 51},
      {"HARDKEY_CONFIGURATION", {"BUTTON_Grundeinst", "BUTTON_SpracheEinheit"}, "BUTTON_Sprache", 51},
      {"HARDKEY_CONFIGURATION", {"BUTTON_Grundeinst"}, "BUTTON_Service", 52},
      {"HARDKEY_CONFIGURATION", {"BUTTON_Grundeinst", "BUTTON_Schnittstellen", "BUTTON_COM1"}, "BUTTON_Baudrate", 49},
      {"HARDKEY_CONFIGURATION", {"BUTTON_Grundeinst", "BUTTON_Schnittstellen", "BUTTON_COM1"}, "BUTTON_StopBits", 49},
  };
  for (const Row& r : rows) {
    Click(*dynamic_cast<platform::TControl*>(F().FindComponent(r.hardKey)));
    for (const char* k : r.way) ClickKey(k);
    // Cleared after the way, because keys on it notify too: BUTTON_SpracheEinheit shows a hint of
    // its own before BUTTON_Sprache is tried.
    hints.clear();
    ClickKey(r.key);
    EXPECT_EQ(Page(), r.page) << r.key;
    // The notification carries the text's number plus one, so 1 means text 0 and leaves 0 free to
    // mean that the hint is hidden.
    EXPECT_EQ(hints, std::vector<int32_t>{1}) << r.key << ": hint text 0";
  }
  // Every other key hides the hint.
  hints.clear();
  // The last row ends on page 49, where this key is still on the screen, so it can be clicked
  // without going back.
  ClickKey("BUTTON_Schnittstellen");
  EXPECT_EQ(hints, std::vector<int32_t>{0});
}

// --- the interface --------------------------------------------------------------------------------

TEST_F(ServicePages, TheProtocolKeysChooseTheCOM1Protocol) {
  Click(*F().HARDKEY_CONFIGURATION);
  for (const char* k : {"BUTTON_Grundeinst", "BUTTON_Schnittstellen", "BUTTON_COM1"}) ClickKey(k);
  values::TStringsValue& com1 = *F().st_COM1;
  // The keys stand for values of one setting, 2 for BUTTON_Telvar and 3 for BUTTON_Printer, so
  // lighting one LED puts the other out.
  EXPECT_EQ(com1.AsInteger(), 2);
  EXPECT_TRUE(LedLit("BUTTON_Telvar"));
  ClickKey("BUTTON_Printer");
  EXPECT_TRUE(com1.IsEditing());
  EXPECT_EQ(Key("BUTTON_Printer").State(), ksEditing);
  EXPECT_EQ(Help(), "Activate com. protocol : press \\bmres10");
  // The click has already put the key's protocol into the edit, so the push confirms it without a
  // turn of the knob.
  PushKnob();
  EXPECT_EQ(com1.AsInteger(), 3);
  EXPECT_EQ(com1.GetText(), "Printer");
  EXPECT_TRUE(LedLit("BUTTON_Printer"));
  EXPECT_FALSE(LedLit("BUTTON_Telvar"));
}

// --- NIV ----------------------------------------------------------------------------------------

TEST_F(ServicePages, TheDisconnectionTimeKeysShowOnlyInNIV) {
  Click(*F().HARDKEY_LIMITS);
  const char* const nivOnly[] = {"lblTDisconnect_Name", "vdTDisconnect_Unit", "btnTDisconnect_LL",
                                 "btnTDisconnect_UL"};
  auto shown = [&](const char* name) { return dynamic_cast<platform::TControl*>(F().FindComponent(name))->Visible(); };
  // Ventilation starts without NIV here. Checking this first shows that the keys appear because of
  // the switch below.
  for (const char* name : nivOnly) EXPECT_FALSE(shown(name)) << name;
  Dm().strt_NIV->SetAsInteger(1);  // the mask chosen on the start page
  h.Turn();
  for (const char* name : nivOnly) EXPECT_TRUE(shown(name)) << name;
  Save("service-limits-niv");

  values::TIntValue& time = *F().st_Limit_TDisconnect;
  EXPECT_EQ(time.AsInteger(), 15);
  EXPECT_EQ(Key("btnTDisconnect_UL").Strings().Line(0), "15");
  ClickKey("btnTDisconnect_UL");
  Turn(100);
  // A hundred steps up from 15 would give 115, and the edit stops at 60. Further down, a hundred
  // steps from 60 would give -40, and it stops at 1. Both ends are confirmed with a push, so they
  // are valid settings too.
  EXPECT_EQ(time.GetEditValue(), 60);
  PushKnob();
  EXPECT_EQ(time.AsInteger(), 60);
  ClickKey("btnTDisconnect_UL");
  Turn(-100);
  EXPECT_EQ(time.GetEditValue(), 1);
  PushKnob();
  EXPECT_EQ(time.AsInteger(), 1);

  // The harness is not turned before the last check, so the four controls must be hidden within
  // the change of the value itself.
  Dm().strt_NIV->SetAsInteger(0);
  for (const char* name : nivOnly) EXPECT_FALSE(shown(name)) << name;
}

}  // namespace
}  // namespace frontpanel
