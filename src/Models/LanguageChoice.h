#pragma once

#include <optional>
#include <string_view>

#include "Quillmarsh/language/QmLanguage.h"

// Switches the interface language as the settings do: stores the player's choice, loads the texts of
// that language and tells every language-bound text and screen (the broadcast, once it exists).
void chooseLanguage(QmLanguage::Lang language);

// The offered language with this id ("en", "fr"), or none.
std::optional<QmLanguage::Lang> offeredLanguageWithId(std::string_view id);
