#pragma once

#include <string>
#include <string_view>

// Outside text (a player's pseudonym) made safe inside rich-text markup: a zero-width space after
// every '<' keeps it from opening a tag, while it still reads as written.
std::string escapeRichText(std::string_view text);

// Shapes the Arabic letters of a rich text for a right-to-left layout, leaving its markup tags as they
// are (their colours and sizes keep European digits).
std::string shapeRichText(std::string_view markup, bool arabicIndicDigits);
