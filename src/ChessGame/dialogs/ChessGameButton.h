#pragma once

#include <cstdint>
#include <string>

#include "platform/scene/Component.h"

namespace platform {
class GameObject;
namespace ui {
class CanvasGroup;
class Text;
}  // namespace ui
}  // namespace platform

// The counter button of undo and hints: a normal face while stock is left, an empty face at 0, an
// unlimited face, and a disabled face, each with its badge. The game screen only requests a count, an
// enabled state and the unlimited mode; the button draws what was requested on its next frame.
class ChessGameButton : public platform::Component {
 public:
  platform::GameObject* contentGO = nullptr;
  platform::GameObject* contentEmptyGO = nullptr;
  platform::GameObject* contentDisabledGO = nullptr;
  platform::GameObject* contentInfiniteGO = nullptr;
  platform::GameObject* valueGO = nullptr;
  platform::GameObject* valueOverflowGO = nullptr;
  platform::GameObject* valueDisabledGO = nullptr;
  platform::GameObject* valueDisabledOverflowGO = nullptr;
  platform::GameObject* valueDisabledInfiniteGO = nullptr;
  platform::GameObject* disabledContentNoValue = nullptr;
  platform::GameObject* disabledContentValue = nullptr;
  platform::ui::Text* _text = nullptr;
  platform::ui::Text* _textOverflow = nullptr;
  platform::ui::Text* _textDisabled = nullptr;
  platform::ui::Text* _textDisabledOverflow = nullptr;
  // The unlimited badge shows over every face: its opacity falls to disabledOpacity with the button.
  platform::ui::CanvasGroup* infiniteBadgeGroup = nullptr;
  float disabledOpacity = 0.4f;

  bool buttonEnable = true;
  bool infinite = false;
  bool shouldDisplayValue = true;

  int32_t value() const { return value_; }
  void setValue(int32_t v) { value_ = v; }
  // Draws count v at once in the drawn enabled state and mode, and makes it the requested count too.
  void setNumValue(int32_t v);

  // The badge text of a count: up to 999 as it is, beyond that "+999".
  static std::string overflowText(int32_t v);

 protected:
  void onStarted() override;
  void onUpdate() override;

 private:
  int32_t value_ = 0;
  int32_t _value = 0;
  bool _buttonEnable = true;
  bool _infinite = false;
  int _language = -1;  // the counts are written again in a new language's digits
};
