/*
 * Works out the user's language and region from the locale settings in the environment.
 * currentLocaleName picks the setting, splitLocale cuts it into a language and a region, and the
 * remaining functions return one of these or map the language to an enum value. Nothing is cached,
 * so each call reads the environment again.
 */
#include "platform/device/SystemLanguage.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <map>

namespace platform {
namespace {

std::string lowered(std::string_view text) {
  std::string out(text);
  std::transform(out.begin(), out.end(), out.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return out;
}

// "pt_BR.UTF-8@euro" splits into "pt", "BR"; the encoding and modifier are dropped.
std::pair<std::string, std::string> splitLocale(std::string_view name) {
  // With no match find_first_of gives npos, and substr then keeps the whole name. The suffix has
  // to go first, or the "-" in "pt.UTF-8" would be taken for the region separator.
  name = name.substr(0, name.find_first_of(".@"));
  const size_t separator = name.find_first_of("_-");
  const std::string language = lowered(name.substr(0, separator));
  std::string region;
  if (separator != std::string_view::npos) {
    region = std::string(name.substr(separator + 1));
    std::transform(region.begin(), region.end(), region.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  }
  // "C" and "POSIX" are locale names but no languages, so both parts come back empty.
  if (language == "c" || language == "posix") return {"", ""};
  // Only a two-character rest that begins with a letter counts as a region. "es_419" gives "es"
  // and no region, and "zh_Hant_TW" gives "zh" and no region because the rest is "HANT_TW".
  return {language, region.size() == 2 && std::isalpha(static_cast<unsigned char>(region[0])) ? region : ""};
}

}  // namespace

std::string currentLocaleName() {
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    // A variable that is set but empty is passed over like an unset one.
    if (const char* value = std::getenv(variable); value && *value) return value;
  }
  return "C";
}

std::string languageCodeOf(std::string_view localeName) {
  return splitLocale(localeName).first;
}
std::string regionCodeOf(std::string_view localeName) {
  return splitLocale(localeName).second;
}
std::string cultureLanguageCode() {
  return languageCodeOf(currentLocaleName());
}
std::string cultureRegionCode() {
  return regionCodeOf(currentLocaleName());
}

SystemLanguage systemLanguageOf(std::string_view localeName) {
  using L = SystemLanguage;
  // Several codes may share a language: "iw" and "in" are the older codes for Hebrew and
  // Indonesian, and "nb" and "nn" are the two written forms of Norwegian.
  static const std::map<std::string, SystemLanguage> byCode = {
      {"af", L::Afrikaans},     {"ar", L::Arabic},        {"eu", L::Basque},        {"be", L::Belarusian},
      {"bg", L::Bulgarian},     {"ca", L::Catalan},       {"cs", L::Czech},         {"da", L::Danish},
      {"nl", L::Dutch},         {"en", L::English},       {"et", L::Estonian},      {"fo", L::Faroese},
      {"fi", L::Finnish},       {"fr", L::French},        {"de", L::German},        {"el", L::Greek},
      {"he", L::Hebrew},        {"iw", L::Hebrew},        {"hu", L::Hungarian},     {"is", L::Icelandic},
      {"id", L::Indonesian},    {"in", L::Indonesian},    {"it", L::Italian},       {"ja", L::Japanese},
      {"ko", L::Korean},        {"lv", L::Latvian},       {"lt", L::Lithuanian},    {"no", L::Norwegian},
      {"nb", L::Norwegian},     {"nn", L::Norwegian},     {"pl", L::Polish},        {"pt", L::Portuguese},
      {"ro", L::Romanian},      {"ru", L::Russian},       {"sr", L::SerboCroatian}, {"hr", L::SerboCroatian},
      {"bs", L::SerboCroatian}, {"sh", L::SerboCroatian}, {"sk", L::Slovak},        {"sl", L::Slovenian},
      {"es", L::Spanish},       {"sv", L::Swedish},       {"th", L::Thai},          {"tr", L::Turkish},
      {"uk", L::Ukrainian},     {"vi", L::Vietnamese},    {"hi", L::Hindi},
  };
  const auto [language, region] = splitLocale(localeName);
  if (language == "zh") {
    // Taiwan, Hong Kong and Macao write traditional characters; the script tag wins when present.
    const std::string whole = lowered(localeName);
    if (whole.find("hant") != std::string::npos || region == "TW" || region == "HK" || region == "MO") {
      return L::ChineseTraditional;
    }
    if (whole.find("hans") != std::string::npos || region == "CN" || region == "SG")
      return L::ChineseSimplified;
    // A plain "zh", or a region not listed above, leaves the script open.
    return L::Chinese;
  }
  const auto it = byCode.find(language);
  // The empty language of the "C" locale ends here as Unknown too.
  return it == byCode.end() ? L::Unknown : it->second;
}

SystemLanguage systemLanguage() {
  return systemLanguageOf(currentLocaleName());
}

}  // namespace platform
