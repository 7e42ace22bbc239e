#pragma once

#include <optional>
#include <string>

#include "platform/render/TextLayout.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/LayoutInterfaces.h"
#include "platform/ui/RichText.h"

namespace platform::ui {

// Text in its rectangle: size in canvas units, alignment, wrapping at the rectangle's width, line
// breaks, colour. With richText the markup of parseRichText applies (and links can be looked up under
// a point); escaped shows the text as written. rightToLeft lays logical text out right to left with
// bidirectional reordering. Drawn at the screen's pixel size, so it stays sharp when the canvas scales.
// Like every graphic it catches the pointer by default (a click on a link needs it); events go up to the
// button or scroll view around it.
class Text : public Clonable<Text, Graphic>, public LayoutSource {
 public:
  const std::string& text() const { return text_; }
  void setText(std::string text);
  float fontSize() const { return fontSize_; }
  void setFontSize(float size);
  Alignment alignment() const { return alignment_; }
  void setAlignment(Alignment alignment);
  bool wrap() const { return wrap_; }
  void setWrap(bool wrap);
  bool richText() const { return richText_; }
  void setRichText(bool rich);
  bool escaped() const { return escaped_; }
  void setEscaped(bool escaped);
  bool rightToLeft() const { return rightToLeft_; }
  void setRightToLeft(bool rtl);
  bool bold() const { return bold_; }
  void setBold(bool bold);
  float lineSpacing() const { return lineSpacing_; }
  void setLineSpacing(float spacing);

  // The link ids of the markup, in order.
  const std::vector<std::string>& links() const;
  // The id of the link under a world point, if any.
  std::optional<std::string> linkAt(Vec2 world) const;
  // Characters no installed font draws, in the current text.
  int missingGlyphs() const;
  // The text's own size in canvas units: unwrapped width, height wrapped at the current width.
  float preferredWidth() const override;
  float preferredHeight() const override;
  // The rectangle of the laid-out text in the widget's own space.
  Rect textBounds() const;

  void draw(render::Painter& painter, float alpha) override;

 private:
  struct Cached {
    bool valid = false;
    uint64_t generation = 0;
    int pixelSize = 0;
    float wrapWidth = 0;
    render::TextLayout layout;
  };
  void changed();
  float pixelScale() const;
  const ParsedText& parsed() const;
  const render::TextLayout& layoutFor(float wrapWidthUnits, Cached& cache) const;
  const render::TextLayout& currentLayout() const;
  Vec2 blockOrigin(const render::TextLayout& layout, float scale) const;

  std::string text_;
  float fontSize_ = 40;
  Alignment alignment_ = Alignment::UpperLeft;
  bool wrap_ = true;
  bool richText_ = true;
  bool escaped_ = false;
  bool rightToLeft_ = false;
  bool bold_ = false;
  float lineSpacing_ = 1;
  mutable bool parsedValid_ = false;
  mutable ParsedText parsed_;
  mutable Cached wrapped_;
  mutable Cached unwrapped_;
  // The drawn runs, tinted once for the colour they are drawn in (a plain copy is the fastest draw).
  struct Tinted {
    uint32_t colour = 0;
    std::shared_ptr<render::Bitmap> bitmap;
  };
  mutable std::vector<Tinted> tinted_;
  mutable uint64_t tintedGeneration_ = 0;
};

}  // namespace platform::ui
