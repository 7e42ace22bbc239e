/*
 * Draws the button from two sets of state: the requested one (value_, buttonEnable, infinite) and
 * the drawn one (_value, _buttonEnable, _infinite, _language). onUpdate compares them each frame
 * and redraws only on a difference. setNumValue reads the enabled state and the mode from the
 * drawn copies, so onUpdate has to copy those before calling it.
 */
#include "ChessGame/dialogs/ChessGameButton.h"

#include <string>

#include "Quillmarsh/language/LanguageDictionary.h"
#include "Quillmarsh/language/LocalDigits.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"

namespace {

void show(platform::GameObject* object, bool active) {
  if (object != nullptr) object->setActive(active);
}

void write(platform::ui::Text* text, const std::string& value) {
  if (text != nullptr) text->setText(LocalDigits::of(value));
}

}  // namespace

// 999 gives "999" and 1000 gives "+999".
std::string ChessGameButton::overflowText(int32_t v) {
  return v <= 999 ? std::to_string(v) : std::string("+999");
}

void ChessGameButton::setNumValue(int32_t v) {
  _value = v;
  value_ = v;
  const bool f = _buttonEnable;
  const bool u = _infinite;
  const bool d = shouldDisplayValue;
  // Exactly one of the four faces is on: disabled wins over unlimited, and unlimited over the
  // count. An enabled, limited button with v = 0 shows the empty face.
  show(contentGO, v > 0 && f && !u);
  show(contentEmptyGO, v <= 0 && f && !u);
  show(contentInfiniteGO, f && u);
  show(contentDisabledGO, !f);
  if (!f) {
    show(disabledContentNoValue, v <= 0);
    show(disabledContentValue, v > 0);
  }
  show(valueGO, v >= 0 && v <= 9 && d);
  show(valueOverflowGO, v >= 10 && d);
  // The small disabled badge stops at 9 like the enabled one, so that it never sits under the large one.
  show(valueDisabledGO, !u && v >= 0 && v <= 9 && d);
  show(valueDisabledOverflowGO, !u && v >= 10 && d);
  show(valueDisabledInfiniteGO, u && d);
  if (infiniteBadgeGroup != nullptr) infiniteBadgeGroup->alpha = f ? 1 : disabledOpacity;
  write(_text, std::to_string(v));
  write(_textOverflow, overflowText(v));
  write(_textDisabled, std::to_string(v));
  write(_textDisabledOverflow, overflowText(v));
}

void ChessGameButton::onStarted() {
  // The mode is copied before the first draw, since setNumValue looks only at the drawn copy.
  _infinite = infinite;
  setNumValue(value_);
}

void ChessGameButton::onUpdate() {
  const int language = static_cast<int>(LanguageDictionary::getOrCreateInstance()->getLanguage());
  if (value_ == _value && buttonEnable == _buttonEnable && infinite == _infinite && language == _language)
    return;
  _language = language;
  _buttonEnable = buttonEnable;
  _infinite = infinite;
  setNumValue(value_);
}
