#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The interface languages: their ids (which also name the text resources), name keys, flags and the
// mapping from the device's system language.
class QmLanguage {
 public:
  enum class Lang : int32_t {
    Unknown = 0,
    English = 1,
    Spanish = 2,
    French = 3,
    Japanese_OLD = 4,
    German = 5,
    Korean_OLD = 6,
    Italian = 7,
    Russian = 8,
    Arabic = 9,
    Portuguese = 10,
    Turkish = 11,
    Dutch = 12,
    Vietnamese = 13,
    Ukrainian = 14,
    Greek = 15,
    Polish = 16,
    Swedish = 17,
    Irish = 18,
    Norwegian = 19,
    Hebrew = 20,
    Indonesian = 21,
    Danish = 22,
    Finnish = 23,
    Romanian = 24,
    Czech = 25,
    Hungarian = 26,
    Bulgarian = 27,
    Lithuanian = 28,
    Latvian = 29,
    Malay = 30,
    Slovak = 31,
    Serbian = 32,
  };

  // The device's language in the platform's numbering of 44 system languages (0 Afrikaans ... 43 Unknown).
  using SystemLanguage = int32_t;
  static constexpr SystemLanguage kSystemEnglish = 10;
  static constexpr SystemLanguage kSystemJapanese = 22;
  static constexpr SystemLanguage kSystemKorean = 23;

  static Lang getSystemLanguage();
  static Lang systemLanguageToLang(SystemLanguage code);

  // Throw std::invalid_argument for retired and unknown values.
  static std::string getLanguageKey(Lang lang);
  static std::string getLanguageFlagName(Lang lang);
  static std::string languageKey(Lang lang);

  static std::vector<Lang> getAllVornelLanguages();
  static std::vector<Lang> getAllLanguages();

  static std::string getLanguageId(Lang lang);
  static std::string getLanguageId(SystemLanguage code);

  static bool isRightToLeft(Lang lang) { return lang == Lang::Arabic || lang == Lang::Hebrew; }

  static std::string findFlagFromRegionCode(const std::string& id);

  static bool ContainsJapaneseOrKorean(std::string_view text);
};
