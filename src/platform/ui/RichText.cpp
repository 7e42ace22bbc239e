/*
 * Converts markup into text spans that each carry one fixed style, plus a list of link ids that
 * spans refer to by index. The parser gathers characters in a buffer and turns them into a span
 * whenever a possible tag or the end of the text is reached. Open tags live in a state of counters
 * and stacks, so nesting works and closing a tag brings back the enclosing style.
 */
#include "platform/ui/RichText.h"

#include <cctype>
#include <cstdlib>
#include <optional>

namespace platform::ui {
namespace {

std::optional<Color> parseColour(std::string value) {
  if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
    value = value.substr(1, value.size() - 2);
  // The lengths count the '#': 7 for six digits, 9 for eight.
  if (value.empty() || value[0] != '#' || (value.size() != 7 && value.size() != 9)) return std::nullopt;
  for (size_t i = 1; i < value.size(); ++i) {
    // Checked one by one because strtoul would quietly stop at the first character that is not a
    // digit.
    if (!std::isxdigit(static_cast<unsigned char>(value[i]))) return std::nullopt;
  }
  const unsigned long bits = std::strtoul(value.c_str() + 1, nullptr, 16);
  // With eight digits the lowest byte is alpha and is shifted out of the colour: FF000080 gives
  // FF0000 and an alpha of 128/255.
  Color c = Color::rgb(static_cast<unsigned>(value.size() == 9 ? bits >> 8 : bits));
  if (value.size() == 9) c.a = static_cast<float>(bits & 0xFF) / 255.0f;
  return c;
}

std::string unquote(std::string value) {
  if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front()) {
    return value.substr(1, value.size() - 2);
  }
  return value;
}

// Different kinds of tags are tracked separately, so they may close in another order than they
// opened.
struct State {
  int bold = 0, italic = 0;
  std::vector<Color> colours;
  std::vector<float> sizes;
  std::vector<int> links;
};

render::TextSpan spanFor(const State& s) {
  render::TextSpan span;
  span.bold = s.bold > 0;
  span.italic = s.italic > 0;
  if (!s.colours.empty()) {
    span.hasColour = true;
    span.colour = s.colours.back();
  }
  if (!s.sizes.empty()) span.sizeScale = s.sizes.back();
  if (!s.links.empty()) span.link = s.links.back();
  return span;
}

// Applies a tag to the state; false when it is not a tag of the markup.
bool apply(const std::string& tag, State& s, ParsedText& out, float baseSize) {
  if (tag == "b") return ++s.bold, true;
  // A closing tag with nothing open is refused and thus stays visible as text.
  if (tag == "/b") return s.bold > 0 ? (--s.bold, true) : false;
  if (tag == "i") return ++s.italic, true;
  if (tag == "/i") return s.italic > 0 ? (--s.italic, true) : false;
  auto pop = [](auto& stack) {
    if (stack.empty()) return false;
    stack.pop_back();
    return true;
  };
  if (tag == "/color") return pop(s.colours);
  if (tag == "/size") return pop(s.sizes);
  if (tag == "/link") return pop(s.links);
  const size_t eq = tag.find('=');
  if (eq == std::string::npos) return false;
  const std::string name = tag.substr(0, eq), value = tag.substr(eq + 1);
  if (name == "color") {
    auto colour = parseColour(value);
    if (!colour) return false;
    s.colours.push_back(*colour);
    return true;
  }
  if (name == "size") {
    const std::string v = unquote(value);
    char* end = nullptr;
    const float number = std::strtof(v.c_str(), &end);
    if (end == v.c_str() || number <= 0) return false;
    const bool percent = *end == '%';
    if (!percent && *end != '\0') return false;
    // Sizes are stored as factors: 50% gives 0.5, and 12 with a base size of 24 also gives 0.5.
    // Without a positive base size an absolute number falls back to 1.
    s.sizes.push_back(percent ? number / 100.0f : (baseSize > 0 ? number / baseSize : 1.0f));
    return true;
  }
  if (name == "link") {
    out.links.push_back(unquote(value));
    // Every opening tag adds its own entry, even for a repeated id.
    s.links.push_back(static_cast<int>(out.links.size()) - 1);
    return true;
  }
  return false;
}

}  // namespace

ParsedText parseRichText(const std::string& markup, float baseSize) {
  ParsedText out;
  State state;
  std::string pending;
  auto flush = [&] {
    if (pending.empty()) return;
    render::TextSpan span = spanFor(state);
    span.text = std::move(pending);
    pending.clear();
    out.spans.push_back(std::move(span));
  };
  for (size_t i = 0; i < markup.size();) {
    if (markup[i] == '<') {
      const size_t close = markup.find('>', i + 1);
      const size_t nextOpen = markup.find('<', i + 1);
      // A '<' opens a tag only if a '>' follows before the next '<', so in "a < b <b>" the first
      // one is plain text.
      if (close != std::string::npos && (nextOpen == std::string::npos || close < nextOpen)) {
        const std::string tag = markup.substr(i + 1, close - i - 1);
        State before = state;
        const size_t linksBefore = out.links.size();
        // Text gathered so far belongs to the style before this tag, so it must leave the buffer
        // before the state changes.
        flush();
        if (apply(tag, state, out, baseSize)) {
          i = close + 1;
          continue;
        }
        state = before;
        out.links.resize(linksBefore);
      }
    }
    // A refused '<' lands here as well; only that one character is consumed and scanning resumes
    // right after it.
    pending += markup[i++];
  }
  // Emits the tail; tags still open simply apply up to the end.
  flush();
  return out;
}

ParsedText plainText(const std::string& text) {
  ParsedText out;
  if (!text.empty()) {
    render::TextSpan span;
    span.text = text;
    out.spans.push_back(std::move(span));
  }
  return out;
}

}  // namespace platform::ui
