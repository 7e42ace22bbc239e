#pragma once

#include <string>
#include <vector>

#include "platform/render/TextLayout.h"

namespace platform::ui {

// Rich-text markup: <b>, <i>, <color=#RRGGBB> or <color=#RRGGBBAA>, <size=N> (N canvas units, or N%
// of the text's size), <link="id"> or <link=id>, each closed by its </tag>. A tag that is not one of
// these, or is badly formed, stays as text. Escaped text (player names, chat) keeps every '<' as text.
struct ParsedText {
  std::vector<render::TextSpan> spans;
  std::vector<std::string> links;  // link ids, in order of appearance
};

ParsedText parseRichText(const std::string& markup, float baseSize);
ParsedText plainText(const std::string& text);

}  // namespace platform::ui
