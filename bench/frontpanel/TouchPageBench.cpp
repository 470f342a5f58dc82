// The settings page of the touch screen on the headless host: 16 rotary keys, 4 mode keys,
// 4 ordinary keys and 8 small tiles on a 512 x 384 screen with the device's colours and 20
// fonts, read through the form reader. Measured: a full repaint with present; one knob step on
// an open setting (its dial repaints); a click that opens a setting and one that closes it.

#include <benchmark/benchmark.h>

#include <string>

#include "frontpanel/TouchPoti.h"
#include "frontpanel/Registration.h"
#include "platform/core/ClassRegistry.h"
#include "platform/core/Clock.h"
#include "platform/forms/FormReader.h"
#include "platform/host/HeadlessHost.h"
#include "platform/loop/Application.h"
#include "platform/ui/Desktop.h"
#include "platform/ui/Form.h"
#include "platform/ui/WindowSystem.h"
#include "simdevice/Angles.h"
#include "simdevice/DisplayDefaults.h"
#include "simdevice/RichText.h"
#include "simdevice/SimPageManager.h"
#include "values/Value.h"
#include "values/ValueStack.h"

namespace {

using namespace platform;

// Writes a settings page as form text, lets the form reader build it, and times repaints, knob
// steps and clicks on it. SettingsForm produces the values, the page manager and the controls,
// tied together by object names; SettingsPage starts the shared services, the windows and the
// application, reads that text into a TBenchForm and paints once. Each benchmark builds its own
// SettingsPage outside the timed loop, then follows each change (InvalidateAll, StepTop or Click)
// with Desktop().EndTurn(), where the repaint and present take place.
class TBenchForm : public TForm {
 public:
  using TForm::TForm;
};

std::string Bounds(int x, int y, int w, int h) {
  return "      Left = " + std::to_string(x) + "\n      Top = " + std::to_string(y) + "\n      Width = " +
         std::to_string(w) + "\n      Height = " + std::to_string(h) + "\n";
}

std::string SettingsForm() {
  std::string s =
      "object Bench: TBenchForm\n  Left = 0\n  Top = 0\n  BorderStyle = bsNone\n  ClientWidth = 512\n  ClientHeight "
      "= 384\n  object Values: TValueSet\n    ValuesLoaded = Notifier\n    object Mbar: TStringsValue\n      "
      "Strings.Strings = (\n        'mbar')\n      Index = 0\n    end\n    object Mode: TIntValue\n      Styles = "
      "[vsConfirm]\n      IntMax = 7\n    end\n    object Conf: TStringsValue\n      Strings.Strings = (\n        "
      "'IPPV'\n        'SIMV')\n      Index = 1\n    end\n";
  // S0 to S15 start at 0, 5, 10 and so on up to 75, so the dials stand at different positions.
  for (int i = 0; i < 16; ++i)
    s += "    object S" + std::to_string(i) +
         ": TInputValue\n      Styles = [vsConfirm, vsDefault, vsIncrement]\n      IntMax = 100\n      IntDefault = "
         "20\n      AsInteger = " +
         std::to_string(5 * i) + "\n      Format = vfmtInteger\n      SymbolShort = 'P{\\fs80 insp}'\n      UnitRef = Mbar\n    end\n";
  s += "  end\n  object Screen: TSimPageManager\n" + Bounds(0, 0, 512, 384) +
       "    ColorIndex = 2\n    ActivePageIndex = 0\n    Pages = <\n      item\n        Name = 'Einstellungen'\n      "
       "end>\n    Colors = <\n";
  for (const char* c : {"clBlack", "clWhite", "14671839", "4868682", "16770752", "clBlue", "11927296", "56064",
                        "clYellow", "clRed", "13353512"})
    s += std::string("      item\n        ColorDay = ") + c + "\n        ColorNight = " + c + "\n      end\n";
  // Each item ends in a newline; overwriting the last one with '>' gives end>, which closes the
  // collection. This needs at least one item in the loop.
  s.back() = '>';
  s += "\n    Fonts = <\n";
  // The position in this list, counted from 0, is what FontIndex selects: the mode keys' 2 is -13,
  // the tiles' 8 is -25.
  for (int h : {-11, -11, -13, -15, -17, -19, -21, -24, -25, -39, -43, -39, -25, -43, -24, -11, -21, -13, -11, -13})
    s += "      item\n        Font.Name = 'Arial Rounded WT SC'\n        Font.Height = " + std::to_string(h) +
         "\n        ColorIndex = 0\n      end\n";
  s.back() = '>';
  s += "\n";
  // Four columns 80 pixels apart, rows 84 apart: Dial5 is in column 1, row 1, at Left 84, Top 88.
  // The last row ends at 336, above the mode keys at 344.
  for (int i = 0; i < 16; ++i)
    s += "    object Dial" + std::to_string(i) + ": TTouchPoti\n" + Bounds(4 + (i % 4) * 80, 4 + (i / 4) * 84, 76, 80) +
         "      ColorIndex = 2\n      Level = 3\n      Styles = [q7sLED, q7sValueVisible]\n      Value = S" +
         std::to_string(i) + "\n    end\n";
  for (int i = 0; i < 4; ++i)
    s += "    object ModeKey" + std::to_string(i) + ": TQ7Button_Mode\n" + Bounds(4 + i * 80, 344, 76, 36) +
         "      ColorIndex = 2\n      FontIndex = 2\n      Level = 1\n      Value = Mode\n      ConfValue = Conf\n    end\n";
  for (int i = 0; i < 8; ++i)
    s += "    object Tile" + std::to_string(i) + ": TTouchMesswertK\n" + Bounds(384, i * 42, 128, 40) +
         "      ColorIndex = 1\n      FontIndex = 8\n      Value = S" + std::to_string(i) + "\n    end\n";
  s += "  end\n  object Notifier: TValuesLoaded\n  end\nend\n";
  return s;
}

struct SettingsPage {
  // Declaration order matters: scope takes clock and windows takes host, so each must be
  // constructed after the object it uses.
  TVirtualClock clock{0};
  TClockScope scope{clock};
  THeadlessHost host;
  TWindowSystem windows{host};
  TOwned<TApplication> app;
  TBenchForm* form = nullptr;

  SettingsPage() {
    simdevice::CreateRichTextScanner();
    values::CreateValueStack();
    simdevice::CreateFallbackBitmap();
    simdevice::CreateSinTab();
    std::string error;
    windows.Open(error);
    app = CreateUnowned<TApplication>();
    windows.Attach(*app);
    // Registration comes before reading, because the text names its classes; the name given for
    // TBenchForm must match the root line of SettingsForm.
    frontpanel::RegisterFrontPanelClasses();
    RegisterClass<TBenchForm, TForm>("TBenchForm");
    form = &Create<TBenchForm>(static_cast<TComponent&>(*app));
    ReadComponentText(*form, SettingsForm(), "TBenchForm");
    windows.Desktop().SetMainForm(form);
    form->Show();
    app->ProcessOneTurn();
    windows.Desktop().EndTurn();
  }
  ~SettingsPage() {
    // The application goes first, and the form with it, while the services its controls may use
    // still exist; those are freed in reverse order of creation.
    app.reset();
    simdevice::FreeSinTab();
    simdevice::FreeFallbackBitmap();
    values::FreeValueStack();
    simdevice::FreeRichTextScanner();
  }
  frontpanel::TTouchPoti& Dial(int i) {
    // i must be 0 to 15, the dials in the form text; the lookup result is dereferenced directly.
    return *dynamic_cast<frontpanel::TTouchPoti*>(form->FindComponent("Dial" + std::to_string(i)));
  }
};

void BM_SettingsPageFullRepaint(benchmark::State& state) {
  SettingsPage page;
  for (auto _ : state) {
    page.windows.Desktop().InvalidateAll();
    page.windows.Desktop().EndTurn();
  }
}
BENCHMARK(BM_SettingsPageFullRepaint)->Unit(benchmark::kMicrosecond);

void BM_KnobStepOnAnOpenDial(benchmark::State& state) {
  SettingsPage page;
  page.Dial(5).Click();
  int32_t direction = -1;
  for (auto _ : state) {
    values::ValueStack().StepTop(direction);
    page.windows.Desktop().EndTurn();
    const int32_t v = page.Dial(5).Value()->GetEditValue();
    // Turning round at 0 and at 100, the setting's IntMax, keeps the value moving; held at a
    // limit, the dial would have nothing new to draw.
    if (v >= 100 || v <= 0) direction = -direction;
  }
}
BENCHMARK(BM_KnobStepOnAnOpenDial)->Unit(benchmark::kMicrosecond);

void BM_ClickOpensAndClosesADial(benchmark::State& state) {
  SettingsPage page;
  for (auto _ : state) {
    // One click per pass: the first opens Dial7's setting, the next closes it, so the reported
    // time is a mean of both.
    page.Dial(7).Click();
    page.windows.Desktop().EndTurn();
  }
}
BENCHMARK(BM_ClickOpensAndClosesADial)->Unit(benchmark::kMicrosecond);

}  // namespace
