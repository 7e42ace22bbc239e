#pragma once

#include <string>
#include <string_view>

namespace platform {

// The languages a device can report, numbered in the order the game's language table expects.
enum class SystemLanguage {
  Afrikaans = 0,
  Arabic,
  Basque,
  Belarusian,
  Bulgarian,
  Catalan,
  Chinese,
  Czech,
  Danish,
  Dutch,
  English,
  Estonian,
  Faroese,
  Finnish,
  French,
  German,
  Greek,
  Hebrew,
  Hungarian,
  Icelandic,
  Indonesian,
  Italian,
  Japanese,
  Korean,
  Latvian,
  Lithuanian,
  Norwegian,
  Polish,
  Portuguese,
  Romanian,
  Russian,
  SerboCroatian,
  Slovak,
  Slovenian,
  Spanish,
  Swedish,
  Thai,
  Turkish,
  Ukrainian,
  Vietnamese,
  ChineseSimplified,
  ChineseTraditional,
  Hindi,
  Unknown,
};

// The locale that messages are shown in: LC_ALL, else LC_MESSAGES, else LANG ("fr_CA.UTF-8").
std::string currentLocaleName();
// The language of a locale name such as "pt_BR.UTF-8", "zh_TW" or "sr@latin".
SystemLanguage systemLanguageOf(std::string_view localeName);
SystemLanguage systemLanguage();

// The culture's two-letter codes: the language in lower case ("fr"), the region in upper case ("CA"),
// the empty text when the locale names none (the "C" locale has neither).
std::string cultureLanguageCode();
std::string cultureRegionCode();
std::string languageCodeOf(std::string_view localeName);
std::string regionCodeOf(std::string_view localeName);

}  // namespace platform
