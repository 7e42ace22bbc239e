/*
 * Keeps tags and outside text apart in rich text: escaping puts a zero-width space after '<', and
 * shaping reads that pair as plain text.
 */
#include "Quillmarsh/language/widgets/RichTextMarkup.h"

#include "platform/text/ArabicShaping.h"

namespace {

constexpr std::string_view kZeroWidthSpace = "\u200B";

}  // namespace

std::string escapeRichText(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (const char c : text) {
    out += c;
    if (c == '<') out += kZeroWidthSpace;
  }
  return out;
}

std::string shapeRichText(std::string_view markup, bool arabicIndicDigits) {
  std::string out;
  size_t textStart = 0;
  auto shapeUpTo = [&](size_t end) {
    out += platform::shapeArabic(markup.substr(textStart, end - textStart), false, arabicIndicDigits);
  };
  for (size_t i = 0; i < markup.size(); ++i) {
    if (markup[i] != '<' || markup.substr(i + 1).starts_with(kZeroWidthSpace)) continue;
    const size_t close = markup.find('>', i + 1);
    const size_t nextOpen = markup.find('<', i + 1);
    // A '<' that is unclosed, or meets another '<' first, is text: in "a < b <i>" only "<i>" is
    // copied unshaped. Without a later '<', nextOpen is npos, the largest value, and the tag
    // counts.
    if (close == std::string_view::npos || nextOpen < close) continue;
    shapeUpTo(i);
    out += markup.substr(i, close + 1 - i);
    textStart = close + 1;
    i = close;
  }
  shapeUpTo(markup.size());
  return out;
}
