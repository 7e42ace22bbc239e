/*
 * Mirrors an object's layout when the language's reading direction differs from the state it is
 * in. apply compares the two and calls flip, which changes the current values in place. No
 * original values are stored: flipping twice restores them, because each step is its own inverse.
 */
#include "scenes/kit/RightToLeftMirror.h"

#include "Quillmarsh/language/LanguageDictionary.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace scenes::kit {
namespace {

using platform::ui::Alignment;

Alignment mirrored(Alignment alignment) {
  switch (alignment) {
    case Alignment::UpperLeft:
      return Alignment::UpperRight;
    case Alignment::UpperRight:
      return Alignment::UpperLeft;
    case Alignment::MiddleLeft:
      return Alignment::MiddleRight;
    case Alignment::MiddleRight:
      return Alignment::MiddleLeft;
    case Alignment::LowerLeft:
      return Alignment::LowerRight;
    case Alignment::LowerRight:
      return Alignment::LowerLeft;
    // Centred alignments have no side and stay as they are.
    default:
      return alignment;
  }
}

}  // namespace

void RightToLeftMirror::apply() {
  const bool rightToLeft =
      QmLanguage::isRightToLeft(LanguageDictionary::getOrCreateInstance()->getLanguage());
  // Without this check, a change between two languages of the same direction would flip the object
  // back.
  if (rightToLeft != _mirrored) flip();
}

void RightToLeftMirror::flip() {
  _mirrored = !_mirrored;
  platform::GameObject& object = gameObject();
  if (auto* row = object.getComponent<platform::ui::HorizontalLayoutGroup>()) {
    row->reverseArrangement = !row->reverseArrangement;
    row->childAlignment = mirrored(row->childAlignment);
    std::swap(row->padding.left, row->padding.right);
  }
  for (platform::ui::Text* text : object.getComponents<platform::ui::Text>()) {
    text->setAlignment(mirrored(text->alignment()));
  }
  auto* rect = object.getComponent<platform::ui::RectTransform>();
  if (rect == nullptr) return;
  const platform::ui::Vec2 pivot = rect->pivot();
  rect->setPivot({1 - pivot.x, pivot.y});
  // This option and placement must not change between two flips, or the second would not undo the
  // first.
  if (mirrorsGraphic) {
    const platform::ui::Vec2 scale = rect->localScale();
    rect->setLocalScale({-scale.x, scale.y});
  }
  if (!placement) return;
  const platform::ui::Vec2 min = rect->anchorMin(), max = rect->anchorMax();
  // The anchors swap roles so that min stays below max: 0.2 to 0.7 becomes 0.3 to 0.8.
  rect->setAnchors({1 - max.x, min.y}, {1 - min.x, max.y});
  const platform::ui::Vec2 at = rect->anchoredPosition();
  rect->setAnchoredPosition({-at.x, at.y});
}

}  // namespace scenes::kit
