#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Geometry.h"
#include "platform/render/FontSet.h"

namespace platform::render {

// A stretch of text with one look; rich text is a list of these.
struct TextSpan {
  std::string text;  // UTF-8
  bool hasColour = false;
  ui::Color colour;
  bool bold = false;
  bool italic = false;
  float sizeScale = 1;  // relative to the text's size
  int link = -1;        // index into the text's links, -1 outside links
};

struct TextOptions {
  int pixelSize = 16;
  float wrapWidth = 0;        // pixels; 0 or below: no wrapping
  float horizontalAlign = 0;  // 0 left, 0.5 centre, 1 right
  float lineSpacing = 1;
  // The text is in logical order and its paragraphs run right to left (bidirectional reordering);
  // without it the characters are laid out left to right as stored (text that is already shaped and
  // ordered for display).
  bool rightToLeft = false;
};

// Text broken into lines and shaped runs. Coordinates are pixels from the top-left corner of the
// block, y growing downwards.
struct TextLayout {
  struct Piece {
    FontSet::Run run;
    float x = 0, y = 0;  // top-left of the run's box
    int span = 0;
  };
  struct LinkBox {
    int link = 0;
    ui::Rect box;  // x, y = top-left, y growing downwards
  };
  std::vector<Piece> pieces;
  std::vector<LinkBox> linkBoxes;
  std::vector<float> lineWidths;
  float width = 0;
  float height = 0;
  // Characters that no installed face draws (they show as the primary face's box).
  int missingGlyphs = 0;

  // Lays out with the shared font set.
  static TextLayout build(const std::vector<TextSpan>& spans, const TextOptions& options);
  // The link under a point of the block (pixels, top-left origin), or -1.
  int linkAt(ui::Vec2 point) const;
};

}  // namespace platform::render
