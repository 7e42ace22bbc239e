/*
 * Reads tokens and numbers out of text and builds re-cased or formatted text. Token reading rests
 * on one space search and one clipping cut, so a range may reach past the end. Case changes go
 * from UTF-8 to code points and back, since one letter may take several bytes. The token and
 * number readers answer unusable input with an empty text or 0. The only state kept between calls
 * is the case locale.
 */
#include "Quillmarsh/utils/UtilsText.h"

#include <charconv>
#include <cmath>
#include <cwctype>
#include <locale>
#include <vector>

namespace Utils {

namespace {

bool isDigit(char c) {
  return c >= '0' && c <= '9';
}

std::int32_t length(std::string_view str) {
  return static_cast<std::int32_t>(str.size());
}

// Position of the k-th space (k >= 1), or -1 when the text holds fewer.
std::int32_t nthSpace(std::string_view str, std::int32_t k) {
  for (std::int32_t i = 0; i < length(str); ++i) {
    // k counts down on spaces only, because && leaves --k unevaluated for other characters.
    if (str[static_cast<std::size_t>(i)] == ' ' && --k == 0) return i;
  }
  return -1;
}

// Decimal digits as a double; the caller narrows it.
double digitsValue(std::string_view digits) {
  double value = 0;
  for (const char c : digits) value = value * 10 + (c - '0');
  return value;
}

// The user's case rules; the plain C locale knows only ASCII, so it gives way to the neutral Unicode rules.
const std::locale& caseLocale() {
  // Built once, on the first call. std::locale("") throws when the environment names a locale the
  // system lacks, and the neutral rules then apply as well.
  static const std::locale locale = [] {
    try {
      std::locale user("");
      if (user.name() != "C" && user.name() != "POSIX") return user;
    } catch (const std::runtime_error&) {
    }
    return std::locale("C.UTF-8");
  }();
  return locale;
}

std::u32string decodeUtf8(std::string_view text) {
  std::u32string out;
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    const int extra = lead < 0x80 ? 0 : lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : 3;
    // Keeps the payload bits of the lead byte: 5, 4 or 3 for one, two or three further bytes. For
    // C3 A9, 0xC3 & 0x1F is 3, and (3 << 6) | 0x29 gives 0xE9.
    char32_t cp = extra == 0 ? lead : lead & (0x3F >> extra);
    std::size_t j = 1;
    for (; j <= static_cast<std::size_t>(extra) && i + j < text.size(); ++j) {
      cp = (cp << 6) | (static_cast<unsigned char>(text[i + j]) & 0x3F);
    }
    out.push_back(cp);
    i += j;
  }
  return out;
}

void appendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

char32_t changeCase(char32_t cp, bool upper) {
  const auto& ctype = std::use_facet<std::ctype<wchar_t>>(caseLocale());
  const auto wide = static_cast<wchar_t>(cp);
  return static_cast<char32_t>(upper ? ctype.toupper(wide) : ctype.tolower(wide));
}

bool isSeparator(char32_t c) {
  return c == U' ' || c == U'\t' || c == U'\n' || c == U'\r';
}

}  // namespace

std::string substring(std::string_view str, std::int32_t start, std::int32_t len) {
  // Resolved first, so that a start past the end makes len 0 or less and falls into the empty
  // result below. A negative start gives an empty text too; it is not moved up to 0.
  if (len < 0) len = length(str) - start;
  if (len <= 0 || start >= length(str) || start < 0) return {};
  const std::int32_t end = std::min(length(str), start + len);
  return std::string(str.substr(static_cast<std::size_t>(start), static_cast<std::size_t>(end - start)));
}

std::string getParam(std::string_view str, std::int32_t i) {
  // With "info depth 12", i = 1 finds spaces at 4 and 10 and cuts 6 characters from 5: "depth "
  // with its space. For i = 0 no start is sought, a is 0, and the cut from 1 gives "nfo ".
  const std::int32_t startSpace = i >= 1 ? nthSpace(str, i) : -1;
  const std::int32_t a = startSpace >= 0 ? startSpace : 0;
  const std::int32_t endSpace = i + 1 >= 1 ? nthSpace(str, i + 1) : -1;
  // A space at position 0 does not count as an end, so " 12 score 30" with i = 0 yields "12 score
  // 30". Through getParamByName, a name followed by a space therefore yields the whole rest of the
  // line.
  const std::int32_t e = endSpace > 0 ? endSpace : length(str);
  return substring(str, a + 1, e - a);
}

std::string getParamByName(std::string_view str, std::string_view name) {
  const std::size_t at = str.find(name);
  if (at == std::string_view::npos) return {};
  return getParam(str.substr(at + name.size()), 0);
}

std::string getParamByName(std::string_view str, std::string_view name, std::string_view delimiter) {
  std::string value = getParamByName(str, name);
  const std::size_t d = value.find(delimiter);
  if (d != std::string::npos && d >= 1) value.resize(d);
  return value;
}

std::int32_t toInt(std::string_view str) {
  std::string built;
  for (const char c : str) {
    if (c == '-' && built.empty()) {
      built += c;
    } else if (isDigit(c)) {
      built += c;
    } else {
      break;
    }
  }
  std::int32_t value = 0;
  const char* end = built.data() + built.size();
  const auto [stop, error] = std::from_chars(built.data(), end, value);
  // A lone minus, an empty text and a value beyond 32 bits all make from_chars report an error,
  // hence 0.
  return error == std::errc() && stop == end ? value : 0;
}

std::int32_t toInt(const char* str) {
  return str == nullptr ? 0 : toInt(std::string_view(str));
}

float toFloat(std::string_view str) {
  std::string digitsBefore;
  std::string digitsAfter;
  bool separated = false;
  for (const char c : str) {
    if (c == ' ' || c == '\n' || c == '\t') continue;
    if (c == '.' || c == ',') {
      // A second separator ends the number: "1,234.5" reads as 1.234.
      if (separated) break;
      separated = true;
    } else if (isDigit(c)) {
      (separated ? digitsAfter : digitsBefore) += c;
    } else {
      break;
    }
  }
  const auto whole = static_cast<float>(digitsValue(digitsBefore));
  if (digitsAfter.empty()) return whole;
  const auto fraction = static_cast<float>(digitsValue(digitsAfter));
  // The count of digits sets the scale, so leading zeros matter: "1.05" gives 1 + 5 / 100.
  return whole + fraction / static_cast<float>(std::pow(10.0, static_cast<double>(digitsAfter.size())));
}

float toFloat(const char* str) {
  return str == nullptr ? 0.0f : toFloat(std::string_view(str));
}

float pixelFromUnit(std::string_view str, float w, float h, float r) {
  std::string number;
  for (const char c : str) {
    if (isDigit(c)) {
      number += c;
      continue;
    }
    if (c == '.' || c == ',') {
      number += '.';
      continue;
    }
    // The first unit character ends the reading, and nothing is divided by 100: "50%" with r = 3
    // gives 150. Other characters, a minus or a blank included, end it without a unit.
    if (c == '%') return r * toFloat(number);
    if (c == 'h') return h * toFloat(number);
    if (c == 'w') return w * toFloat(number);
    break;
  }
  return toFloat(number);
}

std::string capitalize(std::string_view str, bool onlyFirstLetter) {
  std::string out;
  bool wordStart = true;
  bool first = true;
  for (const char32_t c : decodeUtf8(str)) {
    if (onlyFirstLetter) {
      // first is used up by one code point, letter or not, so " abc" keeps its small a.
      appendUtf8(out, changeCase(c, first));
      first = false;
      continue;
    }
    if (isSeparator(c)) {
      appendUtf8(out, c);
      wordStart = true;
      continue;
    }
    appendUtf8(out, changeCase(c, wordStart));
    wordStart = false;
  }
  return out;
}

namespace {

std::string withCase(std::string_view str, bool upper) {
  std::string out;
  out.reserve(str.size());
  for (const char32_t c : decodeUtf8(str)) appendUtf8(out, changeCase(c, upper));
  return out;
}

}  // namespace

std::string toUpper(std::string_view str) {
  return withCase(str, true);
}

std::string toLower(std::string_view str) {
  return withCase(str, false);
}

std::string FormatTime(std::int64_t millis) {
  const std::int64_t days = millis / 86400000;
  const std::int64_t hours = millis / 3600000 % 24;
  const std::int64_t minutes = millis / 60000 % 60;
  const std::int64_t seconds = millis / 1000 % 60;
  std::string text;
  if (days > 0) text += std::to_string(days) + "d ";
  // Once a larger unit is written, the smaller ones follow even at 0: 3600005 gives "1h0m0s 5ms",
  // while 250 gives "250ms".
  if (hours > 0 || !text.empty()) text += std::to_string(hours) + "h";
  if (minutes > 0 || !text.empty()) text += std::to_string(minutes) + "m";
  if (seconds > 0 || !text.empty()) text += std::to_string(seconds) + "s ";
  return text + std::to_string(millis % 1000) + "ms";
}

std::string NormalizeVersion(std::string_view version) {
  std::string out;
  for (const char c : version) {
    if (c != '.') out += c;
  }
  return out;
}

std::int32_t CompareVersions(std::string_view first, std::string_view second) {
  const auto read = [](const std::string& text) {
    std::int64_t value = 0;
    // Reads up to the first non-digit, so "1.2b" counts as 12; value stays 0 when no number leads
    // the text or it exceeds 64 bits.
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
  };
  const std::int64_t a = read(NormalizeVersion(first));
  const std::int64_t b = read(NormalizeVersion(second));
  return a > b ? 1 : (a < b ? -1 : 0);
}

}  // namespace Utils
