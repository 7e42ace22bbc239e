#pragma once

#include <string>

#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"

namespace platform::ui {

// A line of text the player types: a click selects it, typed text is appended, Backspace removes the
// last character, Return or a click elsewhere ends the edit (onEndEdit). The text shows escaped, so
// markup typed by the player stays as typed; the placeholder shows while the text is empty.
class InputField : public Clonable<InputField, Selectable>,
                   public PointerClickHandler,
                   public TextInputHandler {
 public:
  Text* textComponent = nullptr;
  Graphic* placeholder = nullptr;
  // In characters (code points); 0 for no limit.
  int characterLimit = 0;

  const std::string& text() const { return text_; }
  void setText(std::string text);
  bool isFocused() const { return focused_; }
  Event<std::string>& onValueChanged() { return onValueChanged_; }
  Event<std::string>& onEndEdit() { return onEndEdit_; }

  void onPointerClick(PointerEventData& event) override;
  void onTextInput(const std::string& utf8) override;
  void onKey(int key) override;
  void onDeselect() override;
  void remapAfterClone(const CloneMap& map) override {
    Selectable::remapAfterClone(map);
    textComponent = map.map(textComponent);
    placeholder = map.map(placeholder);
  }

 protected:
  void onEnabled() override { refresh(); }

 private:
  void refresh();
  void endEdit();
  std::string text_;
  bool focused_ = false;
  Event<std::string> onValueChanged_;
  Event<std::string> onEndEdit_;
};

}  // namespace platform::ui
