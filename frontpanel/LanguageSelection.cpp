/*
 * Maps the last command-line argument to a locale, the locale to candidate file names, and
 * installs the first candidate that loads as the resource module. SelectLanguage runs this whole
 * path; LoadLanguageModule alone changes the module but not the stored locale. UnloadLanguage
 * resets both.
 */
#include "frontpanel/LanguageSelection.h"

#include <array>
#include <cstdio>
#include <filesystem>

#include "platform/forms/LanguageModule.h"
#include "platform/forms/ResourceStore.h"

namespace frontpanel {

namespace {

struct TLanguage {
  std::string_view Letters;
  int32_t LocaleId;
  std::string_view Abbreviation;  // the platform's abbreviated language name of the locale
};

// Letters must be lower case, since arguments are lowered before the comparison. Both lookups
// return the first match, so letters and locale identifiers must each be unique.
constexpr std::array<TLanguage, 6> kLanguages{{
    {"de", 1031, "DEU"},
    {"en", 2057, "ENG"},
    {"fr", 1036, "FRA"},
    {"it", 1040, "ITA"},
    {"jp", 17, "JPN"},
    {"us", 1033, "ENU"},
}};

int32_t gLocaleId = kDefaultLocaleId;

char LowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

std::string LowerAscii(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = LowerAscii(c);
  return out;
}

}  // namespace

int32_t LocaleFromArgument(std::string_view argument) {
  // An argument ending in "DE" gives "de" and so 1031. A shorter one is taken whole, matches no
  // entry and gives the default.
  const std::string letters = LowerAscii(argument.size() > 2 ? argument.substr(argument.size() - 2) : argument);
  for (const TLanguage& l : kLanguages)
    if (l.Letters == letters) return l.LocaleId;
  return kDefaultLocaleId;
}

std::string_view AbbreviatedLanguageName(int32_t localeId) {
  for (const TLanguage& l : kLanguages)
    if (l.LocaleId == localeId) return l.Abbreviation;
  return {};
}

std::vector<std::string> LanguageModuleFiles(const std::string& programFile, int32_t localeId) {
  const std::string abbreviation = LowerAscii(AbbreviatedLanguageName(localeId));
  const std::filesystem::path program(programFile);
  if (abbreviation.empty() || program.filename().empty()) return {};
  // Only the program's own folder and base name: nothing outside chooses another place.
  const std::filesystem::path folder = program.parent_path();
  const std::string base = program.stem().string();
  // For 1033 the names end in "enu", then "en", so the American locale can fall back to the same
  // file as the British one, which tries "eng", then "en".
  return {(folder / (base + "." + abbreviation)).string(),
          (folder / (base + "." + abbreviation.substr(0, 2))).string()};
}

int32_t LocaleId() { return gLocaleId; }

void SelectLanguage(std::span<const std::string> arguments, const std::string& programFile) {
  if (arguments.empty()) return;
  // The locale is stored before loading and stays chosen even when no module is found.
  gLocaleId = LocaleFromArgument(arguments.back());
  LoadLanguageModule(gLocaleId, programFile);
}

const platform::TLanguageModule* LoadLanguageModule(int32_t localeId, const std::string& programFile) {
  for (const std::string& file : LanguageModuleFiles(programFile, localeId)) {
    std::error_code ec;
    // With the error code, a file that cannot be queried is passed over instead of throwing.
    if (!std::filesystem::is_regular_file(file, ec)) continue;
    std::string error;
    std::unique_ptr<platform::TLanguageModule> module = platform::TLanguageModule::Load(file, &error);
    if (!module) {
      // A broken translation must not stop the program; the translator learns why here.
      std::fprintf(stderr, "%s\n", error.c_str());
      continue;
    }
    // The pointer is taken before the move, which empties module. It is valid only until the
    // resource module is replaced.
    const platform::TLanguageModule* loaded = module.get();
    SetResourceModule(std::move(module));
    return loaded;
  }
  // Neither file gives a module: the program's own resources serve.
  SetResourceModule(nullptr);
  return nullptr;
}

void SetResourceModule(std::unique_ptr<platform::TLanguageModule> module) {
  platform::Resources().SetLanguageModule(std::move(module));
}

void UnloadLanguage() {
  SetResourceModule(nullptr);
  gLocaleId = kDefaultLocaleId;
}

}  // namespace frontpanel
