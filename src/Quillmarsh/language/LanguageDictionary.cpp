/*
 * Loads the texts of one language and serves them by key through a shared current dictionary. A
 * load takes the resource's bytes from the reader, unscrambles them and parses them into a table,
 * turning to English when the table comes out empty. The static lookups create the dictionary from
 * the stored language on first use, and a language switch builds a new one and puts it in place of
 * the old. The reader, the stored language and the callback should therefore be set before the
 * first lookup.
 */
#include "Quillmarsh/language/LanguageDictionary.h"

#include <algorithm>
#include <stdexcept>

#include "Quillmarsh/language/LanguageScrambler.h"
#include "platform/io/Log.h"
#include "platform/io/Resources.h"
#include "platform/text/UnicodeBlocks.h"

namespace {

using Lang = QmLanguage::Lang;

// State shared by the static methods. The defaults make the class work unconfigured: resources
// come from the platform, the language is English and nobody is told of a load.
struct Wiring {
  LanguageDictionary::ResourceReader reader = [](const std::string& path) {
    return platform::Resources::loadBytes(path);
  };
  LanguageDictionary::StoredLanguage stored = [] { return QmLanguage::Lang::English; };
  std::function<void()> onLoaded;
  std::shared_ptr<LanguageDictionary> instance;
};

// A function-local static is built on first call, so the setters work even when called during
// static initialization.
Wiring& wiring() {
  static Wiring w;
  return w;
}

// Turns the exception for a language without a key into an empty optional, so that reading its
// table can still go on.
std::optional<std::string> nameKeyOf(Lang lang) {
  try {
    return QmLanguage::getLanguageKey(lang);
  } catch (const std::invalid_argument&) {
    return std::nullopt;  // retired values have no own name; their malformed lines name none
  }
}

// Built by appending rather than by replacing in place, which GCC 12 at -O3 mistakes for overlapping
// copies (-Wrestrict).
std::string withLineBreaks(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t pos = 0; pos < text.size(); ++pos) {
    // Backslash and n, two characters in the file, become one line break: the four characters a\nb
    // come out as three. Any other backslash, a final one included, is copied as it is.
    if (text[pos] == '\\' && pos + 1 < text.size() && text[pos + 1] == 'n') {
      out += '\n';
      ++pos;
    } else {
      out += text[pos];
    }
  }
  return out;
}

}  // namespace

void LanguageDictionary::setResourceReader(ResourceReader reader) {
  wiring().reader = std::move(reader);
}
void LanguageDictionary::setStoredLanguage(StoredLanguage stored) {
  wiring().stored = std::move(stored);
}
QmLanguage::Lang LanguageDictionary::storedLanguage() {
  return wiring().stored();
}

void LanguageDictionary::setOnLoaded(std::function<void()> onLoaded) {
  wiring().onLoaded = std::move(onLoaded);
}

std::string LanguageDictionary::getDictionnaryPath(Lang lang) {
  return "lang/lang-" + QmLanguage::getLanguageId(lang);
}

std::string LanguageDictionary::decrypt(std::span<const uint8_t> bytes, int64_t size) {
  // Bounds the requested size to the bytes at hand: for a span of 4 bytes, -1 gives 0 and 10 gives
  // 4.
  const auto count = static_cast<size_t>(std::clamp<int64_t>(size, 0, static_cast<int64_t>(bytes.size())));
  return language_scrambler::unscramble(bytes.first(count));
}

LanguageTable LanguageDictionary::readTable(Lang lang, std::vector<std::string>& malformed) {
  const std::optional<std::vector<uint8_t>> bytes = wiring().reader(getDictionnaryPath(lang));
  // A resource that cannot be read gives an empty table, which load() takes as the sign to fall
  // back.
  if (!bytes) return {};
  return language_file::parse(decrypt(*bytes, static_cast<int64_t>(bytes->size())), nameKeyOf(lang),
                              malformed);
}

void LanguageDictionary::load(Lang lang) {
  language_ = lang;
  std::vector<std::string> malformed;
  table_ = readTable(lang, malformed);
  // The test on the id keeps English from being read a second time when its own texts are the
  // missing ones.
  if (table_.texts.empty() && QmLanguage::getLanguageId(lang) != "en") {
    // A missing or empty resource falls back to English once; the dictionary then follows English texts,
    // so right-to-left handling is not applied to them.
    platform::logError("Texts of language '" + QmLanguage::getLanguageId(lang) +
                       "' are missing; using English");
    language_ = Lang::English;
    table_ = readTable(Lang::English, malformed);
  }
  // Reported after both reads, so the list can hold lines of the requested language and of
  // English.
  for (const std::string& message : malformed) platform::logError(message);
  if (table_.texts.empty()) platform::logError("The English texts are missing: every text shows its key");
}

std::shared_ptr<LanguageDictionary> LanguageDictionary::getOrCreateInstance() {
  if (!wiring().instance) updateLanguage();
  return wiring().instance;
}

void LanguageDictionary::updateLanguage() {
  setInstanceLanguage(storedLanguage());
}

void LanguageDictionary::setInstanceLanguage(Lang lang) {
  // The new dictionary is loaded completely before it is published. Callers still holding the
  // earlier pointer keep a usable dictionary with the old texts.
  auto dictionary = std::make_shared<LanguageDictionary>();
  dictionary->load(lang);
  wiring().instance = std::move(dictionary);
  // Runs after the swap, so lookups made by the callback already get the new language. During the
  // very first lookup it runs before that lookup returns.
  if (wiring().onLoaded) wiring().onLoaded();
}

std::string LanguageDictionary::getKeyWithDefaults(Key key, std::string_view defaultString) const {
  // No key and an unknown key both give the default, which is returned unchanged: only texts from
  // the table have their line breaks converted.
  if (!key) return std::string(defaultString);
  const auto entry = table_.texts.find(std::string(*key));
  return entry != table_.texts.end() ? withLineBreaks(entry->second) : std::string(defaultString);
}

std::string LanguageDictionary::getKey(Key key) const {
  std::string missing = "?";
  missing += key.value_or("");
  missing += '?';
  return getKeyWithDefaults(key, missing);
}

bool LanguageDictionary::hasKey(Key key) const {
  return key && table_.texts.contains(std::string(*key));
}

std::string LanguageDictionary::getCurrentLanguageString() const {
  return getKey(QmLanguage::getLanguageKey(language_));
}

std::string LanguageDictionary::get(Key key) {
  return getOrCreateInstance()->getKey(key);
}

std::string LanguageDictionary::getWithDefault(Key key, std::string_view defaultString) {
  return getOrCreateInstance()->getKeyWithDefaults(key, defaultString);
}

bool LanguageDictionary::has(Key key) {
  return getOrCreateInstance()->hasKey(key);
}

bool LanguageDictionary::IsRTLWord(std::string_view word) {
  return platform::containsCharacterOf(word,
                                       {platform::UnicodeBlock::Hebrew, platform::UnicodeBlock::Arabic});
}

std::string LanguageDictionary::ReverseRTLText(std::string_view input) {
  // One Hebrew or Arabic character is enough to have the whole text reversed, digits and Latin
  // letters included; other text comes back unchanged.
  if (!IsRTLWord(input)) return std::string(input);
  // Reverse by code point, so that multi-byte letters stay whole.
  std::vector<std::string_view> points;
  for (size_t pos = 0; pos < input.size();) {
    // Steps over continuation bytes, those of the form 10xxxxxx. A two-byte Hebrew letter followed
    // by "1" splits at 0 and 2, and comes out as "1" and then the intact letter.
    size_t next = pos + 1;
    while (next < input.size() && (static_cast<unsigned char>(input[next]) & 0xC0) == 0x80) ++next;
    points.push_back(input.substr(pos, next - pos));
    pos = next;
  }
  std::string out;
  out.reserve(input.size());
  for (auto it = points.rbegin(); it != points.rend(); ++it) out += *it;
  return out;
}
