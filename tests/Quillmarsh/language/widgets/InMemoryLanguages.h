#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "Quillmarsh/language/LanguageDictionary.h"
#include "Quillmarsh/language/LanguageScrambler.h"
#include "platform/io/Resources.h"

// Language resources served from plain texts held in memory (resource path -> "key\ttext" lines), the
// dictionary loaded in English; and back to the shipped resources.
inline void serveLanguages(std::map<std::string, std::string> files) {
  LanguageDictionary::setResourceReader(
      [files = std::move(files)](const std::string& path) -> std::optional<std::vector<uint8_t>> {
        const auto entry = files.find(path);
        if (entry == files.end()) return std::nullopt;
        return language_scrambler::scramble(std::vector<uint8_t>(entry->second.begin(), entry->second.end()));
      });
  LanguageDictionary::setInstanceLanguage(QmLanguage::Lang::English);
}

inline void serveShippedLanguages() {
  LanguageDictionary::setOnLoaded(nullptr);
  LanguageDictionary::setResourceReader(
      [](const std::string& path) { return platform::Resources::loadBytes(path); });
  LanguageDictionary::setInstanceLanguage(QmLanguage::Lang::English);
}
