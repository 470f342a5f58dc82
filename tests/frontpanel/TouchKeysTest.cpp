// The touch keys' behaviour on a screen of fixture values: the click branches of choice,
// rotary, direct and navigation keys on the edit stack, edit levels and the time-out, page
// navigation by level, hints of keys whose function is not provided, what the value's
// announcements do to a key, the descendants' captions, the storage rules, and a key whose
// click handler throws.

#include <stdexcept>

#include "frontpanel/Q7Button_Mode.h"
#include "frontpanel/TouchAlarmBut.h"
#include "frontpanel/TouchButton.h"
#include "frontpanel/TouchKonfButton.h"
#include "frontpanel/TouchPoti.h"
#include "frontpanel/TouchValueBut.h"
#include "tests/frontpanel/TouchFixture.h"
#include "values/InputValue.h"
#include "values/IntValue.h"
#include "values/StringsValue.h"

namespace touchtest {
namespace {

using values::TValueEvents;

const std::string kValues = R"(  object Values: TValueSet
    ValuesLoaded = Notifier
    object Choice: TIntValue
      Styles = [vsConfirm, vsIncrement]
      IntMax = 5
      AsInteger = 2
      Format = vfmtInteger
    end
    object Flag: TIntValue
      IntMax = 1
      Format = vfmtInteger
    end
    object Mbar: TStringsValue
      Strings.Strings = (
        'mbar')
      Index = 0
    end
    object Setting: TInputValue
      Styles = [vsConfirm, vsDefault, vsIncrement]
      IntMax = 100
      IntDefault = 30
      AsInteger = 40
      Format = vfmtInteger
      SymbolShort = 'PEEP'
      UnitRef = Mbar
    end
    object Mode: TStringsValue
      Styles = [vsConfirm, vsIncrement]
      SymbolShort = 'Mode'
      Strings.Strings = (
        'IPPV'
        'SIMV'
        'BIPAP')
      Index = 0
    end
    object ConfMode: TStringsValue
      Strings.Strings = (
        'IPPV'
        'SIMV'
        'BIPAP')
      Index = 1
    end
    object Volume: TInputValue
      Styles = [vsConfirm, vsIncrement]
      IntMin = 1
      IntMax = 16
      AsInteger = 8
      Visible = False
      Format = vfmtInteger
    end
    object Survivor: TIntValue
      Styles = [vsConfirm, vsIncrement, vsNoTimeout]
      IntMax = 9
    end
  end
)";

// One key: name, class, place in a grid of 96 x 40 cells, then its own properties.
std::string Key(const char* name, const char* cls, int col, int row, const std::string& props) {
  return std::string("    object ") + name + ": " + cls + "\n      Left = " + std::to_string(col * 100) +
         "\n      Top = " + std::to_string(row * 44) + "\n      Width = 96\n      Height = 40\n      FontIndex = 1\n" +
         props + "    end\n";
}

std::string KeysForm() {
  const std::string everyPage = OnPages({0, 1, 2, 3, 4, 5});
  std::string keys;
  // Navigation: a level-1 key to page 1, two level-2 keys to pages 2 and 3 on pages 1..3.
  keys += Key("Menu", "TTouchButton", 0, 0, everyPage + "      Level = 1\n      TargetPageIndex = 1\n      Text = 'Menu'\n");
  keys += Key("SubA", "TTouchButton", 1, 0,
              OnPages({1, 2, 3}) + "      Level = 2\n      TargetPageIndex = 2\n      Text = 'A'\n");
  keys += Key("SubB", "TTouchButton", 2, 0,
              OnPages({1, 2, 3}) + "      Level = 2\n      TargetPageIndex = 3\n      Text = 'B'\n");
  // Choice keys over Choice (vsConfirm), level 2.
  for (int cv : {2, 3, 4})
    keys += Key(("Choice" + std::to_string(cv)).c_str(), "TTouchButton", cv - 2, 1,
                everyPage + "      Value = Choice\n      ControlValue = " + std::to_string(cv) + "\n      Level = 2\n");
  // Direct keys over Flag.
  keys += Key("On", "TTouchButton", 3, 1, everyPage + "      Value = Flag\n      ControlValue = 1\n      Level = 2\n");
  keys += Key("Toggle", "TTouchButton", 4, 1,
              everyPage + "      Value = Flag\n      ControlValue = 1\n      Styles = [q7sAllowAllUp, q7sLED]\n");
  // Rotary keys.
  keys += Key("Dial", "TTouchButton", 0, 2,
              everyPage + "      Value = Setting\n      Level = 3\n      Styles = [q7sPoti, q7sValueDisplay]\n");
  keys += Key("DialDirect", "TTouchButton", 1, 2, everyPage + "      Value = Flag\n      Level = 3\n      Styles = [q7sPoti]\n");
  keys += Key("Loudness", "TTouchButton", 2, 2,
              everyPage + "      Value = Volume\n      Level = 2\n      Styles = [q7sPoti, q7sValueDisplay]\n");
  keys += Key("LoudnessFollows", "TTouchButton", 3, 2,
              everyPage + "      Value = Volume\n      Level = 2\n      Styles = [q7sPoti, q7sValueVisible]\n");
  keys += Key("Keeper", "TTouchButton", 4, 2, everyPage + "      Value = Survivor\n      Level = 1\n      Styles = [q7sPoti]\n");
  // Navigation only, with the LED of its flag.
  keys += Key("NavLed", "TTouchButton", 0, 3,
              everyPage +
                  "      Value = Flag\n      ControlValue = 1\n      Level = 1\n      TargetPageIndex = 4\n      Styles = "
                  "[q7sNavOnly, q7sLED]\n      Text = 'Flag'\n");
  // Functions the simulation does not provide.
  keys += Key("Hinted", "TTouchButton", 1, 3, everyPage + "      SimulationHint = 2\n      Level = 1\n      OnClick = Clicked\n");
  keys += Key("NotProvided", "TTouchButton", 2, 3, everyPage + "      SimulationHint = 1\n      Level = 1\n");
  keys += Key("Provided", "TTouchButton", 3, 3, everyPage + "      Level = 1\n");
  // Captions from the value.
  keys += Key("FromList", "TTouchButton", 0, 4,
              everyPage + "      Value = Mode\n      ControlValue = 2\n      Styles = [q7sStringsDisplay]\n");
  keys += Key("PastList", "TTouchButton", 1, 4,
              everyPage + "      Value = Mode\n      ControlValue = 7\n      Styles = [q7sStringsDisplay]\n      Text = 'kept'\n");
  keys += Key("Symbol", "TTouchButton", 2, 4, everyPage + "      Value = Mode\n      Styles = [q7sValueSymbolDisplay]\n");
  keys += Key("ModeKey", "TQ7Button_Mode", 3, 4,
              everyPage + "      Value = Mode\n      ConfValue = ConfMode\n      Level = 1\n      Text = 'SIMV'\n");
  keys += Key("Konf", "TTouchKonfButton", 4, 4,
              everyPage + "      Value = Mode\n      Level = 3\n      Styles = [q7sPoti, q7sPotiList]\n      Text = 'Mode'\n");
  keys += Key("Limit", "TTouchAlarmBut", 0, 5, everyPage + "      Value = Setting\n      Level = 2\n      Styles = [q7sPoti]\n");
  keys += Key("ValueKey", "TTouchValueBut", 1, 5, everyPage + "      Value = Setting\n      Level = 4\n      Styles = [q7sPoti]\n");
  keys += Key("Rotary", "TTouchPoti", 2, 5, everyPage + "      Value = Setting\n      Level = 3\n");
  return TouchForm(kValues, keys);
}

struct Keys : TouchTest {
  void SetUp() override {
    TouchTest::SetUp();
    Read(KeysForm());
    h.Turn();
    TakeHints();
    L().clear();
  }
  template <class K = TTouchButton>
  K& KeyNamed(const char* name) {
    return Get<K>(name);
  }
  uint8_t StateOf(const char* name) { return KeyNamed<TQ7CustomButton>(name).State(); }
  void Press(const char* name) { ClickOn(KeyNamed<TQ7CustomButton>(name)); }
};

// --- choice keys ----------------------------------------------------------------------------

TEST_F(Keys, AChoiceKeyOpensItsValueAtItsLevelWithItsControlValue) {
  auto& choice = Val("Choice");
  Press("Choice3");
  EXPECT_TRUE(choice.IsEditing());
  EXPECT_EQ(choice.GetEditValue(), 3);
  EXPECT_EQ(choice.AsInteger(), 2);
  EXPECT_EQ(Stack(), "2:Choice");
  EXPECT_EQ(StateOf("Choice3"), ksEditing);  // yellow
  EXPECT_EQ(StateOf("Choice4"), ksOff);
  h.Turn();
  EXPECT_EQ(ColourKey(h.Pixel(148, 44 + 35)), 'y');
}

TEST_F(Keys, ChoiceKeyClicksAsATable) {
  // Each row starts from Choice = 2, nothing open; the keys are clicked in order.
  struct Case {
    std::vector<const char*> clicks;
    bool editing;
    int32_t editValue, value;
    const char* stack;
    uint8_t state3, state4;
  };
  const Case cases[] = {
      {{"Choice3"}, true, 3, 2, "2:Choice", ksEditing, ksOff},
      {{"Choice3", "Choice3"}, false, 2, 2, "", ksOff, ksOff},           // a second click cancels
      {{"Choice3", "Choice4"}, true, 4, 2, "2:Choice", ksOff, ksEditing},  // a sibling moves the edit
      {{"Choice2"}, false, 2, 2, "", ksOff, ksOff},                      // the current value: no edit
      {{"Choice3", "Choice2"}, false, 2, 2, "", ksOff, ksOff},           // the current value cancels
  };
  for (const Case& c : cases) {
    values::ValueStack().CancelFrom(0, true);
    auto& choice = Val("Choice");
    choice.SetAsInteger(2);
    for (const char* k : c.clicks) Press(k);
    const std::string clicks = [&] {
      std::string s;
      for (const char* k : c.clicks) s += std::string(k) + " ";
      return s;
    }();
    EXPECT_EQ(choice.IsEditing(), c.editing) << clicks;
    EXPECT_EQ(choice.GetEditValue(), c.editValue) << clicks;
    EXPECT_EQ(choice.AsInteger(), c.value) << clicks;
    EXPECT_EQ(Stack(), c.stack) << clicks;
    EXPECT_EQ(StateOf("Choice3"), c.state3) << clicks;
    EXPECT_EQ(StateOf("Choice4"), c.state4) << clicks;
  }
}

TEST_F(Keys, ASiblingCancelsOnlyTheLevelsAboveTheChoice) {
  Press("Choice3");
  Val("Survivor").SetStyles({values::vsConfirm, values::vsIncrement});
  Val("Survivor").EditAt(4);
  EXPECT_EQ(Stack(), "2:Choice 4:Survivor");
  Press("Choice4");
  EXPECT_EQ(Stack(), "2:Choice");
  EXPECT_EQ(Val("Choice").GetEditValue(), 4);
  // The knob then confirms the choice.
  EXPECT_TRUE(Frame().Push());
  EXPECT_EQ(Val("Choice").AsInteger(), 4);
  EXPECT_EQ(StateOf("Choice4"), ksOff);  // a confirmed choice shows no state; its LED would
}

TEST_F(Keys, AnyLevelAFormGivesIsSafe) {
  Press("Choice3");
  KeyNamed("Choice4").SetLevel(2147483647);  // beyond the stack's levels
  Press("Choice4");                          // moves the open edit; nothing above the level
  EXPECT_EQ(Val("Choice").GetEditValue(), 4);
  EXPECT_EQ(Stack(), "2:Choice");
  KeyNamed("Choice2").SetLevel(-5);
  Press("Choice2");  // the current value: cancelling from a negative level cancels nothing
  EXPECT_EQ(Stack(), "2:Choice");
}

// --- rotary keys, direct keys, navigation-only keys -------------------------------------------

TEST_F(Keys, ARotaryKeyOpensAndClosesItsSettingAndTheKnobStepsIt) {
  auto& setting = Val("Setting");
  Press("Dial");
  EXPECT_EQ(Stack(), "3:Setting");
  EXPECT_EQ(StateOf("Dial"), ksEditing);
  Frame().Turn(-3);  // clockwise raises
  EXPECT_EQ(setting.GetEditValue(), 43);
  EXPECT_EQ(KeyNamed("Dial").Strings().Count(), 0);  // its caption stays; it paints the edit text
  Press("Dial");
  EXPECT_FALSE(setting.IsEditing());
  EXPECT_EQ(setting.AsInteger(), 40);  // a second click cancels
  EXPECT_EQ(StateOf("Dial"), ksOff);
  Press("Dial");
  Frame().Turn(-1);
  EXPECT_TRUE(Frame().Push());
  EXPECT_EQ(setting.AsInteger(), 41);
}

TEST_F(Keys, ARotaryKeyOverAValueWithoutConfirmationDoesNothing) {
  Press("Choice3");
  Press("DialDirect");
  EXPECT_EQ(Val("Flag").AsInteger(), 0);
  EXPECT_EQ(Stack(), "2:Choice");  // not even a cancel
}

TEST_F(Keys, DirectKeysWriteTheirControlValueAndAllowAllUpSwitchesOff) {
  auto& flag = Val("Flag");
  Press("Choice3");
  Press("On");  // level 2: cancels the choice's edit first
  EXPECT_EQ(flag.AsInteger(), 1);
  EXPECT_EQ(Stack(), "");
  EXPECT_EQ(StateOf("On"), ksOn);
  EXPECT_EQ(StateOf("Toggle"), ksOn);
  Press("On");  // on already, without q7sAllowAllUp: stays
  EXPECT_EQ(flag.AsInteger(), 1);
  Press("Toggle");
  EXPECT_EQ(flag.AsInteger(), 0);
  EXPECT_EQ(StateOf("Toggle"), ksOff);
  Press("Toggle");
  EXPECT_EQ(flag.AsInteger(), 1);
}

TEST_F(Keys, ANavigationOnlyKeyShowsItsLedButNeverEditsItsValue) {
  auto& key = KeyNamed("NavLed");
  auto& flag = Val("Flag");
  h.Turn();
  const int x = static_cast<int>(key.Left()), y = static_cast<int>(key.Top());
  EXPECT_EQ(ColourKey(h.Pixel(x + 6, y + 6)), 'g');  // LED off: the ring only, the key green inside
  EXPECT_EQ(ColourKey(h.Pixel(x + 2, y + 6)), '#');
  flag.SetAsInteger(1);
  h.Turn();
  EXPECT_EQ(ColourKey(h.Pixel(x + 6, y + 6)), 'y');  // on
  Press("Choice3");
  Press("NavLed");
  EXPECT_EQ(flag.AsInteger(), 1);
  EXPECT_EQ(Stack(), "");  // its level's edits are cancelled, nothing opened
  EXPECT_EQ(Screen().ActivePageIndex(), 4);
  EXPECT_EQ(StateOf("NavLed"), ksOn);  // its page is shown
}

// --- levels, pages and the time-out ---------------------------------------------------------

TEST_F(Keys, GoingToAPageLightsItsKeyAndDarkensSiblingsButNotLowerLevels) {
  Press("Menu");
  EXPECT_EQ(Screen().ActivePageIndex(), 1);
  EXPECT_EQ(StateOf("Menu"), ksOn);
  Press("SubA");
  EXPECT_EQ(Screen().ActivePageIndex(), 2);
  EXPECT_EQ(StateOf("SubA"), ksOn);
  EXPECT_EQ(StateOf("SubB"), ksOff);
  EXPECT_EQ(StateOf("Menu"), ksOn);  // the level-1 key leading to the parent page stays lit
  Press("SubB");
  EXPECT_EQ(StateOf("SubA"), ksOff);
  EXPECT_EQ(StateOf("SubB"), ksOn);
  EXPECT_EQ(StateOf("Menu"), ksOn);
  Press("NavLed");  // level 1 to page 4: the menu key darkens
  EXPECT_EQ(StateOf("Menu"), ksOff);
  EXPECT_TRUE(KeyNamed("Menu").Visible());
  // The key body is black with white text while on.
  Press("Menu");
  h.Turn();
  EXPECT_EQ(ColourKey(h.Pixel(8, 20)), '#');
}

TEST_F(Keys, TheEditTimeOutCancelsTheOpenEditsDownToANoTimeoutValue) {
  Press("Keeper");  // level 1, vsNoTimeout
  Press("Choice3");
  Press("Dial");
  EXPECT_EQ(Stack(), "1:Survivor 2:Choice 3:Setting");
  EXPECT_EQ(Frame().EditTimeout(), TFrameDouble::kEditTimeout);
  Frame().Tick(TFrameDouble::kEditTimeout - 1);
  EXPECT_EQ(Stack(), "1:Survivor 2:Choice 3:Setting");
  Frame().Turn(-1);  // a knob step starts the time-out again
  Frame().Tick(TFrameDouble::kEditTimeout - 1);
  EXPECT_EQ(Stack(), "1:Survivor 2:Choice 3:Setting");
  Frame().Tick();
  EXPECT_EQ(Stack(), "1:Survivor");
  EXPECT_EQ(StateOf("Choice3"), ksOff);
  EXPECT_EQ(StateOf("Dial"), ksOff);
  EXPECT_EQ(StateOf("Keeper"), ksEditing);
  EXPECT_EQ(Val("Setting").AsInteger(), 40);  // cancelled, not confirmed
}

TEST_F(Keys, AKeyCancelsTheEditsFromItsOwnLevelUp) {
  Press("Keeper");
  Press("Choice3");
  Press("Dial");
  Press("Provided");  // level 1, no value: cancels levels 1 and above, but not the survivor
  EXPECT_EQ(Stack(), "1:Survivor");
  Press("Choice3");
  Press("SubA");  // not shown on page 0: a click does not reach it
  EXPECT_EQ(Stack(), "1:Survivor 2:Choice");
}

// --- hints ------------------------------------------------------------------------------------

TEST_F(Keys, AProvidedKeyHidesTheHintAndANotProvidedOneShowsItsHintAfterItsClickEvent) {
  Press("Provided");
  EXPECT_EQ(TakeHints(), std::vector<int>{0});
  Press("Hinted");
  EXPECT_EQ(L(), (Log{"click Hinted", "notify Hinted 10,2"}));  // the click event first, then hint text 1
  TakeHints();
  Press("NotProvided");
  EXPECT_EQ(TakeHints(), std::vector<int>{1});
}

TEST_F(Keys, AnyValueEventClearsHintOne) {
  auto& key = KeyNamed("NotProvided");
  key.SetValue(&Val("Flag"));  // the binding's announcement is a value event
  EXPECT_EQ(key.SimulationHint(), 0);
  Press("NotProvided");
  EXPECT_EQ(TakeHints(), std::vector<int>{0});
  auto& hinted = KeyNamed("Hinted");
  hinted.SetValue(&Val("Flag"));
  EXPECT_EQ(hinted.SimulationHint(), 2);  // only hint 1 goes
}

TEST_F(Keys, TheCursorSaysWhetherTheFunctionIsProvided) {
  auto cursorOver = [&](const char* name) {
    auto& key = KeyNamed<TQ7CustomButton>(name);
    h.MoveTo(static_cast<int>(key.Left()) + 40, static_cast<int>(key.Top()) + 20);
    return key.Cursor();
  };
  EXPECT_EQ(cursorOver("Provided"), 1);
  EXPECT_EQ(cursorOver("Hinted"), 5);
  // A disabled key gets no mouse from the screen; told of a move itself, it shows the arrow.
  auto& provided = KeyNamed("Provided");
  provided.SetEnabled(false);
  provided.Perform(platform::WM_MOUSEMOVE, 0, platform::PointToLParam({40, 20}));
  EXPECT_EQ(provided.Cursor(), platform::crDefault);
}

// --- the value's announcements -----------------------------------------------------------------

TEST_F(Keys, KeysFollowTheirValuesVisibilityOnlyWithValueVisible) {
  auto& volume = Val("Volume");
  EXPECT_TRUE(KeyNamed("Loudness").Visible());  // the loudness key stays while its value is hidden
  EXPECT_FALSE(KeyNamed("LoudnessFollows").Visible());
  volume.SetVisible(true);
  EXPECT_TRUE(KeyNamed("LoudnessFollows").Visible());
  volume.SetEnabled(false);
  EXPECT_FALSE(KeyNamed("LoudnessFollows").Enabled());
  EXPECT_TRUE(KeyNamed("Loudness").Enabled());
  // Opening the hidden value's edit from its key works.
  volume.SetVisible(false);
  volume.SetEnabled(true);
  Press("Loudness");
  EXPECT_EQ(Stack(), "2:Volume");
}

TEST_F(Keys, CaptionsComeFromTheValuesListWithTheIndexCheckedOrFromItsSymbol) {
  EXPECT_EQ(KeyNamed("FromList").Strings().Get(0), "BIPAP");
  EXPECT_EQ(KeyNamed("PastList").Strings().Get(0), "kept");  // text 7 does not exist
  EXPECT_EQ(KeyNamed("Symbol").Strings().Get(0), "Mode");
  Val<values::TStringsValue>("Mode").SetSymbolShort("Modus");
  EXPECT_EQ(KeyNamed("Symbol").Strings().Get(0), "Modus");
  KeyNamed("FromList").SetControlValue(1);  // re-evaluated as a list announcement
  EXPECT_EQ(KeyNamed("FromList").Strings().Get(0), "SIMV");
  KeyNamed("FromList").SetControlValue(-1);
  EXPECT_EQ(KeyNamed("FromList").Strings().Get(0), "SIMV");
}

TEST_F(Keys, AModeKeyTakesItsControlValueAndCaptionFromItsConfiguredMode) {
  auto& key = KeyNamed<TQ7Button_Mode>("ModeKey");
  auto& mode = Val("Mode");
  auto& conf = Val("ConfMode");
  EXPECT_EQ(key.ControlValue(), 1);
  EXPECT_EQ(key.Strings().Get(0), "SIMV");
  EXPECT_EQ(key.State(), ksOff);  // IPPV runs
  mode.EditAtWith(1, 1);
  EXPECT_EQ(key.State(), ksEditing);  // the dial stands on its mode
  values::ValueStack().Confirm(nullptr);
  EXPECT_EQ(key.State(), ksOn);
  conf.SetAsInteger(2);
  EXPECT_EQ(key.ControlValue(), 2);
  EXPECT_EQ(key.Strings().Get(0), "BIPAP");
  EXPECT_EQ(key.State(), ksOff);
  // Its click opens the mode at its level with its mode.
  Press("ModeKey");
  EXPECT_EQ(Stack(), "1:Mode");
  EXPECT_EQ(mode.GetEditValue(), 2);
}

TEST_F(Keys, TheCaptionOverValueKeysTakeTheirValueTexts) {
  auto& konf = KeyNamed<TTouchKonfButton>("Konf");
  EXPECT_EQ(konf.Strings().Count(), 2);
  EXPECT_EQ(konf.Strings().Get(0), "Mode");
  EXPECT_EQ(konf.Strings().Get(1), "IPPV");
  Press("Konf");
  Val("Mode").SetEditValue(1);
  EXPECT_EQ(konf.Strings().Get(1), "IPPV");  // the value's text, not its edit text
  Frame().Push();
  EXPECT_EQ(konf.Strings().Get(1), "SIMV");
  auto& limit = KeyNamed<TTouchAlarmBut>("Limit");
  EXPECT_EQ(limit.Strings().Get(0), "40");
  Press("Limit");
  Frame().Turn(-2);
  EXPECT_EQ(limit.Strings().Get(0), "42");  // the edit text
  EXPECT_EQ(limit.SymbolBitmap(), 21);
}

TEST_F(Keys, TheRotaryKeysLabelShowsTheUnitWhileEditing) {
  auto& dial = KeyNamed<TTouchPoti>("Rotary");
  EXPECT_EQ(dial.Label(), "PEEP");
  EXPECT_EQ(dial.ValueText(), "40");
  Press("Rotary");
  EXPECT_EQ(dial.Label(), "{PEEP}\\fs80 [mbar]");
  Frame().Turn(-5);
  EXPECT_EQ(dial.ValueText(), "45");
  Press("Rotary");
  EXPECT_EQ(dial.Label(), "PEEP");
  EXPECT_EQ(dial.ValueText(), "40");
}

// --- storage ----------------------------------------------------------------------------------

TEST_F(Keys, StorageRules) {
  auto& menu = KeyNamed("Menu");
  EXPECT_TRUE(menu.IsStringsStored());
  EXPECT_FALSE(menu.IsControlValueStored());  // no value
  EXPECT_FALSE(menu.IsStylesStored());
  EXPECT_TRUE(menu.IsActiveStored());
  EXPECT_TRUE(KeyNamed("Choice3").IsControlValueStored());
  EXPECT_FALSE(KeyNamed("Dial").IsStringsStored());  // empty
  EXPECT_FALSE(KeyNamed("LoudnessFollows").IsActiveStored());
  EXPECT_TRUE(KeyNamed("LoudnessFollows").IsStylesStored());
  KeyNamed("Choice3").SetControlValue(0);
  EXPECT_FALSE(KeyNamed("Choice3").IsControlValueStored());
  auto& rotary = KeyNamed<TTouchPoti>("Rotary");
  EXPECT_FALSE(rotary.IsStringsStored());  // its two lines are its own
  EXPECT_FALSE(rotary.IsControlValueStored());
  EXPECT_FALSE(rotary.IsStylesStored());
  rotary.SetStyles({q7sLED});
  EXPECT_EQ(rotary.Styles(), (TQ7ButtonStyles{q7sPoti, q7sValueDisplay, q7sLED}));
  EXPECT_TRUE(rotary.IsStylesStored());
}

TEST_F(Keys, CopyingAKeyCopiesItsBindingLevelAndNavigation) {
  auto& from = KeyNamed("NavLed");
  auto& to = KeyNamed("Provided");
  to.Assign(from);
  EXPECT_EQ(to.Value(), &Val("Flag"));
  EXPECT_EQ(to.Level(), 1);
  EXPECT_EQ(to.TargetPageIndex(), 4);
  EXPECT_EQ(to.Styles(), TQ7ButtonStyles{});  // not copied
}

// --- a throwing click handler -------------------------------------------------------------------

TEST_F(Keys, AClickHandlerThatThrowsLeavesTheKeyAbleToRepaint) {
  auto& key = KeyNamed("Choice3");
  key.OnClick = [](platform::TObject*) { throw std::runtime_error("handler failed"); };
  EXPECT_THROW(key.Click(), std::runtime_error);
  EXPECT_EQ(key.UpdateCount(), 0);
  EXPECT_TRUE(Val("Choice").IsEditing());  // the value action ran before the handler
  // Through the mouse the error box shows and the program goes on; the key still repaints.
  key.OnClick = [](platform::TObject*) { throw std::runtime_error("handler failed again"); };
  Press("Choice3");
  EXPECT_FALSE(h.ErrorBoxes().empty());
  EXPECT_EQ(key.UpdateCount(), 0);
  h.Turn();
  EXPECT_EQ(ColourKey(h.Pixel(148, 44 + 35)), 'g');  // the cancelled edit shows: green again
}

// A value whose edit text fails while armed.
class TFailingValue : public values::TIntValue {
 public:
  using TIntValue::TIntValue;
  bool fail = false;
  std::string GetEditText() const override {
    if (fail) throw std::runtime_error("no text");
    return TIntValue::GetEditText();
  }
};

TEST_F(Keys, AnAnnouncementWhoseHandlingFailsLeavesTheKeyAbleToRepaint) {
  auto& value = Create<TFailingValue>(static_cast<TComponent&>(*form_));
  value.SetFormat(values::vfmtInteger);
  auto& key = KeyNamed("Provided");
  key.SetStyles({q7sValueDisplay});
  key.SetValue(&value);
  value.fail = true;
  EXPECT_THROW(value.Change(TValueEvents{values::veText}), std::runtime_error);
  EXPECT_EQ(key.UpdateCount(), 0);
  value.fail = false;
  value.SetAsInteger(5);
  EXPECT_EQ(key.Strings().Get(0), "5");
  EXPECT_FALSE(key.RedrawPending());
}

}  // namespace
}  // namespace touchtest
