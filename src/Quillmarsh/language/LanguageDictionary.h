#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "Quillmarsh/language/LanguageFileParser.h"
#include "Quillmarsh/language/QmLanguage.h"

// The texts of the current language, looked up by key. Main thread only.
class LanguageDictionary {
 public:
  using Key = std::optional<std::string_view>;  // none stands for a missing key text
  // Bytes of a resource by path, or none when it does not exist.
  using ResourceReader = std::function<std::optional<std::vector<uint8_t>>(const std::string& path)>;
  using StoredLanguage = std::function<QmLanguage::Lang()>;

  // Where resources and the stored language choice come from: the app's resources and, until the start-up
  // wires the player's setting, English; tests give their own.
  static void setResourceReader(ResourceReader reader);
  static void setStoredLanguage(StoredLanguage stored);
  // The player's stored language choice, as wired.
  static QmLanguage::Lang storedLanguage();

  static std::string get(Key key);
  static std::string getWithDefault(Key key, std::string_view defaultString);
  static bool has(Key key);
  static std::shared_ptr<LanguageDictionary> getOrCreateInstance();
  static void updateLanguage();
  static void setInstanceLanguage(QmLanguage::Lang lang);
  // Called after every load, so that right-to-left texts on screen can be flagged again.
  static void setOnLoaded(std::function<void()> onLoaded);

  static std::string getDictionnaryPath(QmLanguage::Lang lang);
  static std::string decrypt(std::span<const uint8_t> bytes, int64_t size);
  static bool IsRTLWord(std::string_view word);
  static std::string ReverseRTLText(std::string_view input);
  static QmLanguage::Lang getSystemLanguage() { return QmLanguage::getSystemLanguage(); }
  static std::string getLanguageId(QmLanguage::Lang lang) { return QmLanguage::getLanguageId(lang); }

  std::string getKey(Key key) const;
  std::string getKeyWithDefaults(Key key, std::string_view defaultString) const;
  bool hasKey(Key key) const;
  const std::vector<std::string>& getAllKeys() const { return table_.keys; }
  std::string getCurrentLanguageString() const;
  QmLanguage::Lang getLanguage() const { return language_; }

  // Tests and tools read a resource's texts through this, without touching the current dictionary.
  static LanguageTable readTable(QmLanguage::Lang lang, std::vector<std::string>& malformed);

 private:
  void load(QmLanguage::Lang lang);

  QmLanguage::Lang language_ = QmLanguage::Lang::Unknown;
  LanguageTable table_;
};
