#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Text helpers of the toolkit: a clipped substring, the space-token readers applied to engine output lines,
// the tolerant number readers applied to stored or authored text, and a few formatters. Texts are UTF-8 and
// positions count bytes; every text these readers cut (engine lines, moves, FEN, numbers) is ASCII.
namespace Utils {

// Characters start .. start + length - 1, clipped to the text; a negative length runs to the end.
std::string substring(std::string_view str, std::int32_t start, std::int32_t length);

// The i-th space-separated token, in the exact form the engine-line readers rely on: a token followed by
// another space keeps that space, and the text's first character is dropped when i is 0 or out of range.
std::string getParam(std::string_view str, std::int32_t i);
// What follows the first occurrence of `name` (even inside a longer word), read with getParam(rest, 0).
std::string getParamByName(std::string_view str, std::string_view name);
// The same value cut before the first `delimiter`, unless the delimiter is absent or first.
std::string getParamByName(std::string_view str, std::string_view name, std::string_view delimiter);

// Leading optional minus and decimal digits as a 32-bit integer; anything unreadable or out of range is 0.
std::int32_t toInt(std::string_view str);
std::int32_t toInt(const char* str);
// A decimal with a point or a comma as separator, blanks ignored, no sign or exponent; unreadable text is 0.
float toFloat(std::string_view str);
float toFloat(const char* str);
// A size with an optional unit: "%" multiplies by r, "h" by h, "w" by w.
float pixelFromUnit(std::string_view str, float w, float h, float r);

// First letter upper case and the rest lower case, or, when !onlyFirstLetter, each word capitalised.
std::string capitalize(std::string_view str, bool onlyFirstLetter);
// Every letter in upper or lower case, by the same case rules as capitalize.
std::string toUpper(std::string_view str);
std::string toLower(std::string_view str);

// A duration such as "1d 1h1m1s 1ms".
std::string FormatTime(std::int64_t millis);

// Compares the digits of two version texts, dots removed, as one number each: 1, 0 or -1.
std::int32_t CompareVersions(std::string_view first, std::string_view second);
std::string NormalizeVersion(std::string_view version);

}  // namespace Utils
