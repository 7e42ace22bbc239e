#pragma once

#include <list>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/render/Bitmap.h"

typedef struct _TTF_Font TTF_Font;

namespace platform::render {

// The fonts text is drawn with, found through fontconfig among the installed font packages, in the
// order a character is looked for: Noto Sans first, then the Arabic and Hebrew faces, DejaVu Sans, the
// symbol faces (Noto Sans Symbols 2, FreeSerif, Symbola), the icon font and the colour emoji font. Each run
// of text takes the first face that has its characters. Shaped runs are rendered white (tinted when drawn)
// and cached. Main-thread use.
class FontSet {
 public:
  struct Face {
    std::string family;
    std::string regularPath;
    std::string boldPath;  // empty: bold is synthesised
    bool colourBitmaps = false;
  };
  enum class Direction { LeftToRight, RightToLeft };
  struct RunStyle {
    int pixelSize = 16;
    bool bold = false;
    bool italic = false;
    Direction direction = Direction::LeftToRight;
  };
  struct Run {
    std::shared_ptr<Bitmap> bitmap;  // null for an empty or blank run
    float width = 0;                 // advance, pixels
    float height = 0;                // line height, pixels
    bool colour = false;             // colour glyphs: drawn untinted
    // Pixels to move the bitmap down so that its baseline meets the primary face's (a fallback face with
    // a taller ascent, such as the Arabic one, would otherwise sit low on the line).
    float baselineShift = 0;
  };

  // The one set of the process; fonts are opened on first use.
  static FontSet& shared();
  // False when no face could be found (no font packages): text then measures and draws as nothing.
  bool available();
  const std::vector<Face>& faces();

  // The face (index into faces()) that draws the character, preferring `preferred` when it has it;
  // nullopt when none has it.
  std::optional<int> faceFor(char32_t character, int preferred = -1);
  Run render(int face, const std::string& utf8, const RunStyle& style);
  // The advance of a run without drawing it.
  float measure(int face, const std::string& utf8, const RunStyle& style);
  float lineHeight(int pixelSize);
  float ascent(int pixelSize);

  // The font file of a family through fontconfig, when one of that family is installed.
  static std::optional<std::string> findFamily(const std::string& family, bool bold);
  // One font of a face at a pixel size (opened once); null when it cannot be opened.
  TTF_Font* font(int face, int pixelSize, bool bold);

 private:
  FontSet() = default;
  void load();
  void prepare(TTF_Font* font, const Face& face, const RunStyle& style);
  float colourScale(int face, int pixelSize);

  bool loaded_ = false;
  std::vector<Face> faces_;
  std::map<std::tuple<int, int, bool>, TTF_Font*> fonts_;
  std::unordered_map<char32_t, std::optional<int>> faceOfCharacter_;
  std::unordered_map<std::string, float> widths_;
  // Rendered runs, least recently used first out.
  std::list<std::string> order_;
  std::unordered_map<std::string, std::pair<Run, std::list<std::string>::iterator>> runs_;
};

}  // namespace platform::render
