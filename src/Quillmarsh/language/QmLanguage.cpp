/*
 * Answers questions about interface languages from two constant tables, one indexed by the value
 * of Lang, the other by the platform's system-language code. A device code can be turned into a
 * Lang, whose row then gives its id, name key and flag; a second column of the code table gives an
 * id directly and can differ from that path. Lookups of name keys and flags throw where a row has
 * none, while id lookups fall back to English. Inserting or moving a row in either table changes
 * what the later values mean.
 */
#include "Quillmarsh/language/QmLanguage.h"

#include <array>
#include <stdexcept>

#include "platform/io/Log.h"
#include "platform/text/UnicodeBlocks.h"

namespace {

using Lang = QmLanguage::Lang;

// The row order must follow Lang exactly, and a null nameKey also keeps a language out of
// getAllLanguages.
struct LanguageFacts {
  const char* id;
  const char* nameKey;  // nullptr for the unknown and retired values
  const char* flag;     // nullptr where no flag picture exists
};

// Indexed by the value of Lang.
constexpr std::array<LanguageFacts, 33> kLanguages{{
    {"en", nullptr, nullptr},
    {"en", "language_english", "flag-uk"},
    {"es", "language_spanish", "flag-spain"},
    {"fr", "language_french", "flag-france"},
    {"en", nullptr, nullptr},
    {"de", "language_german", "flag-germany"},
    {"en", nullptr, nullptr},
    {"it", "language_italian", "flag-italy"},
    {"ru", "language_russian", "flag-russia"},
    {"ar", "language_arabic", "flag-arabic"},
    {"pt", "language_portuguese", "flag-portugal"},
    {"tr", "language_turkish", "flag-turkey"},
    {"nl", "language_dutch", "flag-netherlands"},
    {"vi", "language_vietnamese", "flag-vietnam"},
    {"uk", "language_ukrainian", "flag-ukraine"},
    {"el", "language_greek", "flag-greece"},
    {"pl", "language_polish", "flag-poland"},
    {"sv", "language_swedish", "flag-sweden"},
    {"ga", "language_irish", "flag-ireland"},
    {"no", "language_norwegian", "flag-norway"},
    {"he", "language_hebrew", "flag-israel"},
    {"id", "language_indonesian", "flag-indonesia"},
    {"da", "language_danish", "flag-denmark"},
    {"fi", "language_finnish", "flag-finland"},
    {"ro", "language_romanian", "flag-romania"},
    {"cs", "language_czech", "flag-czech"},
    {"hu", "language_hungarian", "flag-hungary"},
    {"bg", "language_bulgarian", nullptr},
    {"lt", "language_lithuanian", nullptr},
    {"lv", "language_latvian", nullptr},
    {"ms", "language_malay", nullptr},
    {"sk", "language_slovak", nullptr},
    {"sr", "language_serbian", nullptr},
}};

// Indexed by the platform's system-language code: the app language a device starts in, and the direct
// two-letter id ("" meaning English).
struct SystemLanguageFacts {
  // The two columns may disagree: code 24 (Latvian) starts the app in Russian, yet its direct id
  // is "lv".
  Lang lang;
  const char* directId;
};

constexpr std::array<SystemLanguageFacts, 44> kSystemLanguages{{
    {Lang::English, "ms"},     // Afrikaans
    {Lang::Arabic, ""},        // Arabic
    {Lang::French, ""},        // Basque
    {Lang::Russian, ""},       // Belarusian
    {Lang::Bulgarian, "bg"},   // Bulgarian
    {Lang::Spanish, ""},       // Catalan
    {Lang::English, ""},       // Chinese
    {Lang::Czech, "cs"},       // Czech
    {Lang::Danish, "da"},      // Danish
    {Lang::Dutch, "nl"},       // Dutch
    {Lang::English, ""},       // English
    {Lang::Russian, ""},       // Estonian
    {Lang::English, ""},       // Faroese
    {Lang::Finnish, "fi"},     // Finnish
    {Lang::French, "fr"},      // French
    {Lang::German, "de"},      // German
    {Lang::Greek, "el"},       // Greek
    {Lang::Hebrew, ""},        // Hebrew
    {Lang::Hungarian, "hu"},   // Hungarian
    {Lang::English, ""},       // Icelandic
    {Lang::Indonesian, "id"},  // Indonesian
    {Lang::Italian, "it"},     // Italian
    {Lang::English, ""},       // Japanese
    {Lang::English, ""},       // Korean
    {Lang::Russian, "lv"},     // Latvian
    {Lang::Russian, "lt"},     // Lithuanian
    {Lang::Norwegian, "no"},   // Norwegian
    {Lang::Polish, "pl"},      // Polish
    {Lang::Portuguese, "pt"},  // Portuguese
    {Lang::Romanian, "ro"},    // Romanian
    {Lang::Russian, "ru"},     // Russian
    {Lang::Serbian, "sr"},     // Serbo-Croatian
    {Lang::Czech, "sk"},       // Slovak
    {Lang::English, ""},       // Slovenian
    {Lang::Spanish, "es"},     // Spanish
    {Lang::Swedish, "sv"},     // Swedish
    {Lang::English, ""},       // Thai
    {Lang::Turkish, "tr"},     // Turkish
    {Lang::Ukrainian, ""},     // Ukrainian
    {Lang::Vietnamese, ""},    // Vietnamese
    {Lang::English, ""},       // Chinese (simplified)
    {Lang::English, ""},       // Chinese (traditional)
    {Lang::English, ""},       // Hindi
    {Lang::English, ""},       // Unknown
}};

// Gives null for a value outside the table, which a Lang cast from an integer can hold;
// getLanguageKey and getLanguageFlagName turn that into an exception.
const LanguageFacts* factsOf(Lang lang) {
  const auto value = static_cast<int32_t>(lang);
  return value >= 0 && value < static_cast<int32_t>(kLanguages.size())
             ? &kLanguages[static_cast<size_t>(value)]
             : nullptr;
}

bool isRetired(Lang lang) {
  return lang == Lang::Japanese_OLD || lang == Lang::Korean_OLD;
}

}  // namespace

// Codes outside 0 to 43 are logged and give English, so the array is not indexed beyond its rows.
QmLanguage::Lang QmLanguage::systemLanguageToLang(SystemLanguage code) {
  if (code < 0 || code >= static_cast<SystemLanguage>(kSystemLanguages.size())) {
    platform::logError("Missing language conversion");
    return Lang::English;
  }
  return kSystemLanguages[static_cast<size_t>(code)].lang;
}

std::string QmLanguage::getLanguageKey(Lang lang) {
  const LanguageFacts* facts = factsOf(lang);
  // The null test must come before the return, as building a std::string from a null pointer is
  // undefined.
  if (facts == nullptr || facts->nameKey == nullptr)
    throw std::invalid_argument("Missing language key conversion");
  return facts->nameKey;
}

// Stricter than the name lookup: Bulgarian to Serbian (27 to 32) have a name key but no flag, so
// they throw here.
std::string QmLanguage::getLanguageFlagName(Lang lang) {
  const LanguageFacts* facts = factsOf(lang);
  if (facts == nullptr || facts->flag == nullptr)
    throw std::invalid_argument("Missing language flag conversion");
  return facts->flag;
}

// Narrower than getLanguageKey: Arabic, Hebrew and the values from Bulgarian (27) on throw here
// although their rows hold a name key.
std::string QmLanguage::languageKey(Lang lang) {
  const auto value = static_cast<int32_t>(lang);
  if (isRetired(lang) || lang == Lang::Arabic || lang == Lang::Hebrew || value < 1 || value > 26) {
    throw std::invalid_argument("Unkown language");
  }
  return getLanguageKey(lang);
}

std::vector<QmLanguage::Lang> QmLanguage::getAllVornelLanguages() {
  std::vector<Lang> all;
  for (int32_t value = 0; value < static_cast<int32_t>(kLanguages.size()); ++value)
    all.push_back(Lang{value});
  return all;
}

std::vector<QmLanguage::Lang> QmLanguage::getAllLanguages() {
  std::vector<Lang> offered;
  for (Lang lang : getAllVornelLanguages()) {
    // The row is read without a null test because the values come from the table's own indexes.
    // Unknown and the two retired values drop out, which leaves 30, Arabic and Hebrew among them.
    if (factsOf(lang)->nameKey != nullptr) offered.push_back(lang);
  }
  return offered;
}

std::string QmLanguage::getLanguageId(Lang lang) {
  const auto value = static_cast<int32_t>(lang);
  // Values 0 and 1 and those outside the table give "en" here; the retired ones get it from their
  // rows.
  return value >= 2 && value <= 32 ? kLanguages[static_cast<size_t>(value)].id : "en";
}

// The argument's type decides what a number means: Lang::Spanish (2) gives "es", but the plain
// integer 2 is the system code of Basque, whose empty directId gives "en".
std::string QmLanguage::getLanguageId(SystemLanguage code) {
  // Rows past 37 (Turkish) hold an empty directId, so reading them would give "en" too.
  if (code < 0 || code > 37) return "en";
  const std::string id = kSystemLanguages[static_cast<size_t>(code)].directId;
  return id.empty() ? "en" : id;
}

// The ideograph block is shared with Chinese, so Chinese text counts as well.
bool QmLanguage::ContainsJapaneseOrKorean(std::string_view text) {
  using platform::UnicodeBlock;
  return platform::containsCharacterOf(
      text, {UnicodeBlock::Hiragana, UnicodeBlock::Katakana, UnicodeBlock::CjkUnifiedIdeographs,
             UnicodeBlock::HangulSyllables, UnicodeBlock::HangulJamo, UnicodeBlock::HangulCompatibilityJamo});
}
