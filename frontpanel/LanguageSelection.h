#pragma once
// The language of the program's texts. The last command-line argument chooses a locale by its
// last two letters; the language module of that locale, a file beside the program, then
// replaces the program's own form descriptions and texts (platform/forms/LanguageModule.h).
//
// The module is looked for only in the program's folder, under the program's base name with
// the locale's abbreviated language name as extension, in lower case ("kaveo7.deu"), then
// with its first two letters ("kaveo7.de"). A file that is missing or not a valid module is
// passed over; without a valid one the program's own resources serve. What a module does not
// hold, the program's own resources serve too.

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace platform {
class TLanguageModule;
}

namespace frontpanel {

// English (United Kingdom): the locale without an argument or with one the table does not know.
inline constexpr int32_t kDefaultLocaleId = 2057;

// The locale an argument chooses by its last two letters (any case): "de" German 1031, "en"
// English (United Kingdom) 2057, "fr" French 1036, "it" Italian 1040, "jp" Japanese 17, "us"
// English (United States) 1033; 2057 for anything else.
int32_t LocaleFromArgument(std::string_view argument);
// The abbreviated language name of one of those locales ("DEU"); empty for any other.
std::string_view AbbreviatedLanguageName(int32_t localeId);
// The module files tried for a locale, in order; none for a locale without a name.
std::vector<std::string> LanguageModuleFiles(const std::string& programFile, int32_t localeId);

// The chosen locale; 2057 until SelectLanguage chooses another.
int32_t LocaleId();

// Start-up: without arguments nothing happens; else the last argument chooses LocaleId and
// its module is loaded.
void SelectLanguage(std::span<const std::string> arguments, const std::string& programFile);
// Loads the first valid module of LanguageModuleFiles and makes it the resource module;
// returns it, or null when there is none (the program's own resources then serve).
const platform::TLanguageModule* LoadLanguageModule(int32_t localeId, const std::string& programFile);
// The resource module := Module (null: the program's own resources); the previous one goes.
void SetResourceModule(std::unique_ptr<platform::TLanguageModule> module);
// End: the program's own resources again and LocaleId 2057.
void UnloadLanguage();

}  // namespace frontpanel
