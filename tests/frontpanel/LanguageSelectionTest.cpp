// Choosing the language from the command line and finding its module beside the program.

#include "frontpanel/LanguageSelection.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/forms/LanguageModule.h"
#include "platform/forms/ResourceStore.h"

namespace frontpanel {
namespace {

namespace fs = std::filesystem;
using platform::TLanguageModule;
using platform::TResourceKind;

// The last two bytes alone decide, in either case: "/tmp/x.fr" gives 1036, while "english" ends in
// "sh", matches nothing and falls back to 2057. Arguments shorter than two letters take the same
// fallback, and so does the last row, whose final two bytes are one non-ASCII character.
TEST(LanguageChoice, TheLastTwoLettersChooseTheLocale) {
  struct Case {
    const char* argument;
    int32_t locale;
  } cases[] = {
      {"de", 1031},      {"DE", 1031},   {"De", 1031},      {"en", 2057}, {"fr", 1036},
      {"it", 1040},      {"jp", 17},     {"us", 1033},      {"US", 1033}, {"english", 2057},
      {"deutsch", 2057}, {"--de", 1031}, {"/tmp/x.fr", 1036}, {"", 2057},  {"d", 2057},
      {"xx", 2057},      {"d\xc3\xa9", 2057},
  };
  for (const Case& c : cases) EXPECT_EQ(LocaleFromArgument(c.argument), c.locale) << c.argument;
}

TEST(LanguageChoice, EachLocaleHasItsAbbreviatedLanguageName) {
  EXPECT_EQ(AbbreviatedLanguageName(1031), "DEU");
  EXPECT_EQ(AbbreviatedLanguageName(2057), "ENG");
  EXPECT_EQ(AbbreviatedLanguageName(1036), "FRA");
  EXPECT_EQ(AbbreviatedLanguageName(1040), "ITA");
  EXPECT_EQ(AbbreviatedLanguageName(17), "JPN");
  EXPECT_EQ(AbbreviatedLanguageName(1033), "ENU");
  // A locale without a name gives an empty string, not an error; the same locale has no candidate
  // files in the next test.
  EXPECT_EQ(AbbreviatedLanguageName(1049), "");
}

// The order of the list is the order of preference: the three-letter extension first, then its
// first two letters. British and American English therefore differ in the first name (.eng, .enu)
// but share .en as the second.
TEST(LanguageChoice, ModulesAreLookedForOnlyBesideTheProgramUnderItsBaseName) {
  using V = std::vector<std::string>;
  EXPECT_EQ(LanguageModuleFiles("/opt/sim/kaveo7", 1031), (V{"/opt/sim/kaveo7.deu", "/opt/sim/kaveo7.de"}));
  // A dot in a folder's name is not the program's extension.
  EXPECT_EQ(LanguageModuleFiles("/opt/sim.v2/kaveo7", 2057), (V{"/opt/sim.v2/kaveo7.eng", "/opt/sim.v2/kaveo7.en"}));
  // A program with an extension has it replaced.
  EXPECT_EQ(LanguageModuleFiles("/opt/sim/kaveo7.bin", 1033), (V{"/opt/sim/kaveo7.enu", "/opt/sim/kaveo7.en"}));
  // Without a folder in the program's path the candidates stay bare file names.
  EXPECT_EQ(LanguageModuleFiles("kaveo7", 17), (V{"kaveo7.jpn", "kaveo7.jp"}));
  EXPECT_TRUE(LanguageModuleFiles("/opt/sim/kaveo7", 1049).empty());
  EXPECT_TRUE(LanguageModuleFiles("", 1031).empty());
}

// A program folder of its own with a built-in description of TRoot, and modules beside it.
class LanguageModuleFiles_ : public ::testing::Test {
 protected:
  // The process id keeps test processes running at the same time out of each other's folder, and
  // the removal clears what an earlier run with the same id may have left. No program file is
  // created: program_ only supplies the folder and base name.
  void SetUp() override {
    dir_ = fs::path(::testing::TempDir()) / ("kaveo-lang-" + std::to_string(::getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    program_ = (dir_ / "kaveo7").string();
    // The table is static and points at constant texts, so it stays valid after SetUp returns. The
    // sizes leave out the terminating null of each text.
    static const platform::TEmbeddedResource builtIn[] = {
        {"TRoot.txt", TResourceKind::Form, reinterpret_cast<const unsigned char*>(kOwnText), sizeof kOwnText - 1},
        {"TOther.txt", TResourceKind::Form, reinterpret_cast<const unsigned char*>(kOtherText), sizeof kOtherText - 1},
    };
    platform::Resources().AddBuiltIn(builtIn);
  }
  // The resource store is shared by the whole process, so each test must give back both the
  // language and the store; otherwise the next SetUp would add its built-in forms to a used one.
  void TearDown() override {
    UnloadLanguage();
    platform::FreeResourceStore();
    fs::remove_all(dir_);
  }

  static std::vector<uint8_t> Bytes(std::string_view s) { return {s.begin(), s.end()}; }
  // A valid module whose TRoot description carries Caption.
  static std::vector<uint8_t> Module(std::string_view caption) {
    const std::string form = "object Root: TRoot\n  Caption = '" + std::string(caption) + "'\nend\n";
    return platform::BuildLanguageModule({{TResourceKind::Form, "TRoot", Bytes(form)}});
  }
  // Binary mode keeps the module's bytes unaltered, and the stream closes on return, so the file
  // is complete before a loader opens it. A name with a subfolder needs that folder to exist
  // already.
  void Write(const std::string& name, const std::vector<uint8_t>& bytes) {
    std::ofstream out(dir_ / name, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }
  // A missing form becomes an empty text, so a search for a caption in it fails the expectation
  // instead of reading an empty optional.
  static std::string RootText() {
    auto text = platform::FindFormResource("TRoot");
    return text ? std::string(*text) : std::string();
  }
  static std::string ModuleFile() {
    const TLanguageModule* m = platform::Resources().LanguageModule();
    return m ? fs::path(m->FileName()).filename().string() : std::string();
  }

  // The caption tells which source served TRoot: 'own' here, another word in each module. TOther
  // exists only among the built-in forms.
  static constexpr char kOwnText[] = "object Root: TRoot\n  Caption = 'own'\nend\n";
  static constexpr char kOtherText[] = "object Other: TOther\nend\n";
  fs::path dir_;
  std::string program_;
};

// The English module matches the default locale 2057 and lies in the right place, so only the
// missing argument keeps it from being loaded.
TEST_F(LanguageModuleFiles_, WithoutArgumentsNothingIsLoaded) {
  Write("kaveo7.eng", Module("english"));
  SelectLanguage({}, program_);
  EXPECT_EQ(LocaleId(), 2057);
  EXPECT_EQ(platform::Resources().LanguageModule(), nullptr);
  EXPECT_NE(RootText().find("'own'"), std::string::npos);
}

// Both modules exist, so taking the first argument would load the French one and show up in every
// check.
TEST_F(LanguageModuleFiles_, OnlyTheLastArgumentCounts) {
  Write("kaveo7.fra", Module("french"));
  Write("kaveo7.deu", Module("german"));
  const std::vector<std::string> args{"fr", "de"};
  SelectLanguage(args, program_);
  EXPECT_EQ(LocaleId(), 1031);
  EXPECT_EQ(ModuleFile(), "kaveo7.deu");
  EXPECT_NE(RootText().find("'german'"), std::string::npos);
  // And what the module does not hold, the program's own resources serve.
  EXPECT_TRUE(platform::FindFormResource("TOther"));
}

TEST_F(LanguageModuleFiles_, AnUnknownArgumentChoosesEnglishAndItsModule) {
  Write("kaveo7.eng", Module("english"));
  const std::vector<std::string> args{"english"};
  SelectLanguage(args, program_);
  EXPECT_EQ(LocaleId(), 2057);
  EXPECT_EQ(ModuleFile(), "kaveo7.eng");
}

// A damaged file counts as nothing found: the search goes on to the next extension, and after the
// last one the program's own resources serve.
TEST_F(LanguageModuleFiles_, TheTwoLetterExtensionIsTriedWhenTheThreeLetterOneGivesNothing) {
  struct Case {
    const char* name;
    bool deuPresent, deuValid, dePresent, deValid;
    const char* loaded;  // "" = the program's own resources
  } cases[] = {
      {"three-letter", true, true, true, true, "kaveo7.deu"},
      {"two-letter", false, false, true, true, "kaveo7.de"},
      {"three-letter corrupt", true, false, true, true, "kaveo7.de"},
      {"both corrupt", true, false, true, false, ""},
      {"none", false, false, false, false, ""},
  };
  for (const Case& c : cases) {
    // Files of the previous row must go, but its module is still loaded at this point. The "both
    // corrupt" row follows one that loaded kaveo7.de, so it also shows that a failed load drops
    // the earlier module.
    fs::remove(dir_ / "kaveo7.deu");
    fs::remove(dir_ / "kaveo7.de");
    auto corrupt = Module("broken");
    // Cutting three bytes off the end leaves a file that starts like a module but is incomplete.
    corrupt.resize(corrupt.size() - 3);
    if (c.deuPresent) Write("kaveo7.deu", c.deuValid ? Module("deu") : corrupt);
    if (c.dePresent) Write("kaveo7.de", c.deValid ? Module("de") : corrupt);
    const TLanguageModule* m = LoadLanguageModule(1031, program_);
    EXPECT_EQ(m != nullptr, *c.loaded != 0) << c.name;
    EXPECT_EQ(ModuleFile(), c.loaded) << c.name;
    if (!*c.loaded) {
      EXPECT_NE(RootText().find("'own'"), std::string::npos) << c.name;
    }
  }
}

TEST_F(LanguageModuleFiles_, ALoadedModuleIsReplacedAndTheOwnResourcesComeBack) {
  Write("kaveo7.deu", Module("german"));
  Write("kaveo7.ita", Module("italian"));
  ASSERT_TRUE(LoadLanguageModule(1031, program_));
  // No unload comes between the two loads: the second replaces the first by itself.
  ASSERT_TRUE(LoadLanguageModule(1040, program_));
  EXPECT_NE(RootText().find("'italian'"), std::string::npos);
  EXPECT_FALSE(LoadLanguageModule(1036, program_));  // no French: the own texts again
  EXPECT_NE(RootText().find("'own'"), std::string::npos);
  const std::vector<std::string> args{"de"};
  SelectLanguage(args, program_);
  // The locale was 1031 after the selection; unloading resets it to 2057 as well as removing the
  // module.
  UnloadLanguage();
  EXPECT_EQ(LocaleId(), 2057);
  EXPECT_EQ(platform::Resources().LanguageModule(), nullptr);
}

// Both candidate names are covered: kaveo7.deu is a folder, and kaveo7.de exists only in the
// subfolder. The argument's path is not used to find a module; its last two letters still set the
// locale to 1031, though nothing is loaded.
TEST_F(LanguageModuleFiles_, NeitherAFolderNorAModuleElsewhereIsTaken) {
  fs::create_directories(dir_ / "kaveo7.deu");  // a folder of that name is no module
  fs::create_directories(dir_ / "sub");
  Write("sub/kaveo7.de", Module("elsewhere"));  // a module, but not beside the program
  const std::vector<std::string> args{"sub/kaveo7.de"};
  SelectLanguage(args, program_);
  EXPECT_EQ(LocaleId(), 1031);
  EXPECT_EQ(platform::Resources().LanguageModule(), nullptr);
}

}  // namespace
}  // namespace frontpanel
