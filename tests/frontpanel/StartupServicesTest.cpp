// The language module and the display font as the start-up routine makes and frees them.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "frontpanel/DisplayFont.h"
#include "frontpanel/LanguageSelection.h"
#include "platform/forms/LanguageModule.h"
#include "platform/forms/ResourceStore.h"
#include "startup/Startup.h"

namespace frontpanel {
namespace {

namespace fs = std::filesystem;

TEST(StartupServices, TheFirstStageLoadsTheChosenModuleAndTheFontBesideTheProgramAndFreesThem) {
  // The process id in the name gives each running test process its own directory, so the removal
  // at the end cannot hit another run's files.
  const fs::path dir = fs::path(::testing::TempDir()) / ("kaveo-startup-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  // A module that translates the hint window's caption, and a copy of the display font.
  std::string form;
  {
    // The form text is looked up while this start-up lives and copied into form, which outlives
    // the block.
    startup::TStartup own({.level = startup::TStartupLevel::slFirstStage});
    form = std::string(*platform::FindFormResource("TfrmMessage"));
  }
  // The 9 counts the quotes: 7 letters and 2 quotes. If the caption were not found, find would
  // give npos and replace would throw.
  form.replace(form.find("'Message'"), 9, "'Meldung'");
  const auto bytes = platform::BuildLanguageModule({{platform::TResourceKind::Form, "TfrmMessage", {form.begin(), form.end()}}});
  // The stream is a temporary, so the file is flushed and closed at the end of this statement,
  // before the start-up below looks for it.
  std::ofstream(dir / "kaveo7.de", std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                           static_cast<std::streamsize>(bytes.size()));
  const bool haveFont = !std::string(KAVEO_DISPLAY_FONT_SOURCE).empty();
  if (haveFont) fs::copy_file(KAVEO_DISPLAY_FONT_SOURCE, dir / "Arialrd_s.TTF", fs::copy_options::overwrite_existing);
  {
    // No file kaveo7 is written; its path supplies the directory and the base name, and "DE"
    // selects kaveo7.de.
    startup::TStartup process({.level = startup::TStartupLevel::slFirstStage,
                               .arguments = {"--lang", "DE"},
                               .programFile = (dir / "kaveo7").string()});
    EXPECT_EQ(LocaleId(), 1031);
    ASSERT_NE(platform::Resources().LanguageModule(), nullptr);
    EXPECT_EQ(fs::path(platform::Resources().LanguageModule()->FileName()).filename(), "kaveo7.de");
    EXPECT_NE(std::string(*platform::FindFormResource("TfrmMessage")).find("'Meldung'"), std::string::npos);
    if (haveFont) {
      EXPECT_EQ(DisplayFontPath(), (dir / "Arialrd_s.TTF").string());
    }
  }
  // Checked after process has left its scope, so these are the values its destruction leaves
  // behind.
  EXPECT_EQ(LocaleId(), 2057);
  EXPECT_EQ(DisplayFontPath(), "");
  fs::remove_all(dir);
}

}  // namespace
}  // namespace frontpanel
