// The program's windows as the program makes them, with and without a language module.

#include "frontpanel/ProgramWindows.h"

#include "frontpanel/Q7ValuesModule.h"
#include "ventdata/VentLogger.h"

#include "frontpanel/frmKaveo7Main.h"
#include "frontpanel/frmMessage.h"
#include "platform/forms/LanguageModule.h"
#include "platform/forms/ResourceStore.h"
#include "platform/ui/Desktop.h"
#include "tests/frontpanel/MainWindowFixture.h"
#include "values/StringsValue.h"

namespace frontpanel {
namespace {

using platform::TResourceKind;

std::string OwnText(const char* className) { return std::string(*platform::FindFormResource(className)); }

std::vector<uint8_t> Bytes(const std::string& s) { return {s.begin(), s.end()}; }

// Changes the first occurrence only. When the searched text is missing the test fails but goes on
// with the text unchanged, so a case can't pass unnoticed after the form's description has been
// edited.
std::string Replace(std::string text, const std::string& from, const std::string& to) {
  const size_t at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

// Builds a module and parses it again, so the entries take the way through the module format. Call
// it before the windows are made, since they read their texts while being created. A failed
// assertion leaves only this function, not the calling test.
void UseModule(const std::vector<platform::TLanguageModule::Entry>& entries) {
  std::string error;
  auto module = platform::TLanguageModule::Parse(platform::BuildLanguageModule(entries), "kaveo7.deu", &error);
  ASSERT_TRUE(module) << error;
  platform::Resources().SetLanguageModule(std::move(module));
}

TEST(ProgramWindows, TheMainWindowIsTheHostWindowsWhateverWasMadeBefore) {
  MainWindowFixture f;
  auto& h = f.H();
  // Made first, so that a rule taking the earliest window as the main one would pick this and fail
  // the checks below.
  platform::TForm& before = h.Boot<platform::TForm>();  // a window made earlier (the error box)
  TProgramWindows windows(h.App());
  EXPECT_EQ(h.Desktop().MainForm(), &windows.Main());
  EXPECT_NE(h.Desktop().MainForm(), &before);
  EXPECT_EQ(windows.Main().HintWindow()->Parent(), &windows.Main());
}

TEST(ProgramWindows, TheDataModuleComesAfterTheMainWindowAndTheLogbookIsClearedBeforeItGoes) {
  MainWindowFixture f;
  auto& h = f.H();
  auto windows = std::make_unique<TProgramWindows>(h.App());
  EXPECT_EQ(h.FindComponent("dmQ7Values"), &windows->Values());
  ventdata::TVentLogger& log = *ventdata::VentLogger;
  log.SetEnabled(true);
  log.LogEvent(ventdata::lkSetting, *windows->Values().VS_PEEP);
  ASSERT_EQ(log.GetEventCount(), 1);
  // The entry holds the address of a value inside the data module, not a copy. It would dangle if
  // the log still held it once the module is gone, which is why the log has to be emptied first.
  ASSERT_EQ(log.Entry(0)->Value, windows->Values().VS_PEEP);
  windows.reset();
  EXPECT_EQ(log.GetEventCount(), 0) << "an entry outlived the data module";
  EXPECT_EQ(h.FindComponent("dmQ7Values"), nullptr);
}

TEST(ProgramWindows, ATranslationReplacesTheTextsItHolds) {
  MainWindowFixture f;
  const std::string german = "Diese Funktion ist in der Simulation nicht verf#252gbar.";
  UseModule({{TResourceKind::Form, "TfrmKaveoMain",
              Bytes(Replace(OwnText("TfrmKaveoMain"), "'This function is not accessible within this simulation.'",
                            "'" + german + "'"))}});
  TProgramWindows windows(f.H().App());
  // Nineteen characters reach just past the third word, enough to tell the German text from the
  // program's own.
  EXPECT_EQ(windows.Main().txt_Hinweise->GetStrings().Get(0).substr(0, 19), "Diese Funktion ist ");
  // A module still in place shows that the translation was accepted; one that does not fit is
  // removed while the windows are made.
  EXPECT_NE(platform::Resources().LanguageModule(), nullptr);
  platform::Resources().SetLanguageModule(nullptr);
}

TEST(ProgramWindows, ATranslationThatDoesNotFitTheProgramIsDroppedAndItsOwnTextsServe) {
  struct Case {
    const char* name;
    const char* form;
    const char *from, *to;  // a change of the program's own description
  } cases[] = {
      {"an unknown property", "TfrmMessage", "  Caption = 'Message'\n", "  Caption = 'Meldung'\n  Bogus = 1\n"},
      {"a component of an unknown class", "TfrmKaveoMain", "  object Timer1: TTimer", "  object Timer1: TNoSuchTimer"},
      {"a missing component", "TfrmKaveoMain", "  object Timer1: TTimer\n    Interval = 2000\n    OnTimer = Timer1Timer\n  end\n", ""},
      {"a handler the window has not", "TfrmMessage", "OnPaint = FormPaint", "OnPaint = FormPaintTwice"},
  };
  for (const Case& c : cases) {
    MainWindowFixture f;
    UseModule({{TResourceKind::Form, c.form, Bytes(Replace(OwnText(c.form), c.from, c.to))}});
    // Declared after the fixture so that the windows are destroyed before it, and outside the
    // assertion so that they outlive its block.
    std::unique_ptr<TProgramWindows> windows;
    ASSERT_NO_THROW(windows = std::make_unique<TProgramWindows>(f.H().App())) << c.name;
    // One form that does not fit drops the whole module, not just that form's entry.
    EXPECT_EQ(platform::Resources().LanguageModule(), nullptr) << c.name;
    EXPECT_EQ(windows->Main().HintWindow()->Caption(), "Message") << c.name;
    // The main window must be the one that was finally made, also in the cases where the main
    // window's own description was the broken one.
    EXPECT_EQ(f.H().Desktop().MainForm(), &windows->Main()) << c.name;
  }
}

}  // namespace
}  // namespace frontpanel
