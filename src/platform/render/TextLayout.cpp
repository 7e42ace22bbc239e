#include "platform/render/TextLayout.h"

#include <unicode/ubidi.h>
#include <unicode/utf16.h>

#include <algorithm>
#include <cmath>

namespace platform::render {
namespace {

struct Character {
  char32_t code;
  int span;
  int face;
};

void appendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

// Decodes UTF-8; a malformed byte reads as U+FFFD.
void decode(const std::string& text, int span, std::vector<Character>& out) {
  const auto* s = reinterpret_cast<const unsigned char*>(text.data());
  const size_t n = text.size();
  for (size_t i = 0; i < n;) {
    char32_t c = s[i];
    int extra = 0;
    if (c >= 0xF0 && c < 0xF8) {
      c &= 0x07;
      extra = 3;
    } else if (c >= 0xE0) {
      c &= 0x0F;
      extra = 2;
    } else if (c >= 0xC0) {
      c &= 0x1F;
      extra = 1;
    } else if (c >= 0x80) {
      c = 0xFFFD;
    }
    ++i;
    for (int k = 0; k < extra; ++k, ++i) {
      if (i >= n || (s[i] & 0xC0) != 0x80) {
        c = 0xFFFD;
        break;
      }
      c = (c << 6) | (s[i] & 0x3F);
    }
    out.push_back({c, span, 0});
  }
}

bool isBlank(char32_t c) {
  return c == ' ' || c == '\t' || c == 0xA0 || c == 0x3000;
}
bool isInvisible(char32_t c) {
  return c < 0x20 || isBlank(c) || (c >= 0x200B && c <= 0x200F) || (c >= 0xFE00 && c <= 0xFE0F);
}

class Builder {
 public:
  Builder(const std::vector<TextSpan>& spans, const TextOptions& options)
      : spans_(spans), options_(options) {}

  TextLayout run() {
    for (size_t i = 0; i < spans_.size(); ++i) decode(spans_[i].text, static_cast<int>(i), chars_);
    assignFaces();
    float y = 0;
    size_t start = 0;
    for (size_t i = 0; i <= chars_.size(); ++i) {
      if (i == chars_.size() || chars_[i].code == '\n') {
        size_t end = i;
        if (end > start && chars_[end - 1].code == '\r') --end;
        y = paragraph(start, end, y);
        start = i + 1;
      }
    }
    layout_.height = y;
    align();
    return std::move(layout_);
  }

 private:
  FontSet& fonts_ = FontSet::shared();
  const std::vector<TextSpan>& spans_;
  const TextOptions& options_;
  std::vector<Character> chars_;
  TextLayout layout_;

  int pixelSize(int span) const {
    return std::max(1, static_cast<int>(std::lround(static_cast<float>(options_.pixelSize) *
                                                    spans_[static_cast<size_t>(span)].sizeScale)));
  }
  FontSet::RunStyle style(int span, bool rtl) const {
    const TextSpan& s = spans_[static_cast<size_t>(span)];
    return {pixelSize(span), s.bold, s.italic,
            rtl ? FontSet::Direction::RightToLeft : FontSet::Direction::LeftToRight};
  }

  void assignFaces() {
    int current = -1;
    for (Character& c : chars_) {
      if (c.code == '\n' || c.code == '\r') continue;
      std::optional<int> face = fonts_.faceFor(c.code, current);
      if (!face) {
        if (!isInvisible(c.code)) ++layout_.missingGlyphs;
        face = current >= 0 ? current : 0;
      }
      c.face = *face;
      if (!isInvisible(c.code)) current = *face;
    }
  }

  std::string utf8(size_t from, size_t to) const {
    std::string out;
    for (size_t i = from; i < to; ++i) appendUtf8(out, chars_[i].code);
    return out;
  }

  // Calls action(from, to) for each stretch of one span and one face.
  template <typename Action>
  void segments(size_t from, size_t to, Action&& action) const {
    size_t s = from;
    for (size_t i = from + 1; i <= to; ++i) {
      if (i == to || chars_[i].span != chars_[s].span || chars_[i].face != chars_[s].face) {
        action(s, i);
        s = i;
      }
    }
  }

  float measure(size_t from, size_t to) const {
    float width = 0;
    segments(from, to, [&](size_t a, size_t b) {
      width += fonts_.measure(chars_[a].face, utf8(a, b), style(chars_[a].span, false));
    });
    return width;
  }

  float paragraph(size_t from, size_t to, float y) {
    if (from == to) return y + fonts_.lineHeight(options_.pixelSize) * options_.lineSpacing;
    size_t lineStart = from;
    float lineWidth = 0;
    size_t i = from;
    while (i < to) {
      size_t wordEnd = i;
      while (wordEnd < to && !isBlank(chars_[wordEnd].code)) ++wordEnd;
      size_t blankEnd = wordEnd;
      while (blankEnd < to && isBlank(chars_[blankEnd].code)) ++blankEnd;
      const float word = measure(i, wordEnd);
      if (options_.wrapWidth > 0 && lineStart < i && lineWidth + word > options_.wrapWidth + 0.01f) {
        y = line(lineStart, i, y);
        lineStart = i;
        lineWidth = 0;
      }
      lineWidth += word + measure(wordEnd, blankEnd);
      i = blankEnd;
    }
    return line(lineStart, to, y);
  }

  struct VisualRun {
    size_t from, to;
    bool rtl;
  };

  std::vector<VisualRun> visualRuns(size_t from, size_t to) const {
    if (!options_.rightToLeft) return {{from, to, false}};
    std::vector<UChar> text;
    std::vector<size_t> owner;
    for (size_t i = from; i < to; ++i) {
      const char32_t c = chars_[i].code;
      if (c > 0xFFFF) {
        text.push_back(static_cast<UChar>(U16_LEAD(c)));
        text.push_back(static_cast<UChar>(U16_TRAIL(c)));
        owner.push_back(i);
        owner.push_back(i);
      } else {
        text.push_back(static_cast<UChar>(c));
        owner.push_back(i);
      }
    }
    std::vector<VisualRun> runs;
    UErrorCode status = U_ZERO_ERROR;
    UBiDi* bidi = ubidi_openSized(static_cast<int32_t>(text.size()), 0, &status);
    ubidi_setPara(bidi, text.data(), static_cast<int32_t>(text.size()), 1, nullptr, &status);
    const int32_t count = U_SUCCESS(status) ? ubidi_countRuns(bidi, &status) : 0;
    for (int32_t r = 0; U_SUCCESS(status) && r < count; ++r) {
      int32_t start = 0, length = 0;
      const UBiDiDirection direction = ubidi_getVisualRun(bidi, r, &start, &length);
      if (length <= 0) continue;
      runs.push_back({owner[static_cast<size_t>(start)], owner[static_cast<size_t>(start + length - 1)] + 1,
                      direction == UBIDI_RTL});
    }
    ubidi_close(bidi);
    if (runs.empty()) runs.push_back({from, to, true});
    return runs;
  }

  float line(size_t from, size_t to, float y) {
    size_t end = to;
    while (end > from && isBlank(chars_[end - 1].code)) --end;
    float height = fonts_.lineHeight(options_.pixelSize);
    const size_t firstPiece = layout_.pieces.size();
    float x = 0;
    for (const VisualRun& visual : visualRuns(from, end)) {
      std::vector<std::pair<size_t, size_t>> parts;
      segments(visual.from, visual.to, [&](size_t a, size_t b) { parts.emplace_back(a, b); });
      if (visual.rtl) std::reverse(parts.begin(), parts.end());
      for (const auto& [a, b] : parts) {
        TextLayout::Piece piece;
        piece.run = fonts_.render(chars_[a].face, utf8(a, b), style(chars_[a].span, visual.rtl));
        piece.x = x;
        piece.span = chars_[a].span;
        x += piece.run.width;
        height = std::max(height, piece.run.height);
        layout_.pieces.push_back(std::move(piece));
      }
    }
    for (size_t p = firstPiece; p < layout_.pieces.size(); ++p) {
      TextLayout::Piece& piece = layout_.pieces[p];
      piece.y = y + (height - piece.run.height);
    }
    layout_.lineWidths.push_back(x);
    layout_.width = std::max(layout_.width, x);
    lineStarts_.push_back(firstPiece);
    return y + height * options_.lineSpacing;
  }

  void align() {
    const float block = options_.wrapWidth > 0 ? options_.wrapWidth : layout_.width;
    lineStarts_.push_back(layout_.pieces.size());
    for (size_t l = 0; l + 1 < lineStarts_.size(); ++l) {
      const float shift = (block - layout_.lineWidths[l]) * options_.horizontalAlign;
      for (size_t p = lineStarts_[l]; p < lineStarts_[l + 1]; ++p) layout_.pieces[p].x += shift;
    }
    for (const TextLayout::Piece& piece : layout_.pieces) {
      const int link = spans_[static_cast<size_t>(piece.span)].link;
      if (link >= 0)
        layout_.linkBoxes.push_back({link, {piece.x, piece.y, piece.run.width, piece.run.height}});
    }
  }

  std::vector<size_t> lineStarts_;
};

}  // namespace

TextLayout TextLayout::build(const std::vector<TextSpan>& spans, const TextOptions& options) {
  if (!FontSet::shared().available()) return {};
  return Builder(spans, options).run();
}

int TextLayout::linkAt(ui::Vec2 point) const {
  for (const LinkBox& box : linkBoxes) {
    if (point.x >= box.box.x && point.x < box.box.x + box.box.width && point.y >= box.box.y &&
        point.y < box.box.y + box.box.height) {
      return box.link;
    }
  }
  return -1;
}

}  // namespace platform::render
