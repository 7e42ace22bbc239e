/*
 * Keeps the typed UTF-8 text and mirrors it to the text component and placeholder. Typing and
 * Backspace both go through setText, which refreshes the display before raising onValueChanged.
 * Input counts only while focused_, set by a click and cleared by endEdit.
 */
#include "platform/ui/InputField.h"

#include "platform/ui/EventSystem.h"

namespace platform::ui {
namespace {

// Counts the bytes that are not UTF-8 continuation bytes (10xxxxxx), so a two-byte letter counts
// once.
size_t codePoints(const std::string& s) {
  size_t n = 0;
  for (unsigned char c : s) {
    if ((c & 0xC0) != 0x80) ++n;
  }
  return n;
}

}  // namespace

void InputField::setText(std::string text) {
  if (text == text_) return;
  text_ = std::move(text);
  refresh();
  onValueChanged_.raise(text_);
}

void InputField::refresh() {
  if (textComponent) {
    textComponent->setEscaped(true);
    textComponent->setText(text_);
  }
  if (placeholder) placeholder->setEnabled(text_.empty());
}

void InputField::onPointerClick(PointerEventData& event) {
  if (event.button != 0 || !isInteractable()) return;
  if (EventSystem* system = EventSystem::current()) system->setSelected(&gameObject());
  focused_ = true;
}

void InputField::onTextInput(const std::string& utf8) {
  if (!focused_ || !isInteractable()) return;
  std::string added;
  for (char c : utf8) {
    if (c == '\n' || c == '\r') continue;
    added += c;
  }
  // Input that would pass the limit is refused whole, not shortened.
  if (characterLimit > 0 && codePoints(text_) + codePoints(added) > static_cast<size_t>(characterLimit))
    return;
  setText(text_ + added);
}

void InputField::onKey(int key) {
  if (!focused_) return;
  if (key == UiSystem::kBackspaceKey && !text_.empty()) {
    // Edits a copy, because setText ignores text equal to text_.
    std::string shorter = text_;
    size_t end = shorter.size() - 1;
    while (end > 0 && (static_cast<unsigned char>(shorter[end]) & 0xC0) == 0x80) --end;
    shorter.erase(end);
    setText(std::move(shorter));
  } else if (key == UiSystem::kReturnKey) {
    if (EventSystem* system = EventSystem::current(); system && system->selected() == &gameObject()) {
      system->setSelected(nullptr);
    } else {
      endEdit();
    }
  }
}

void InputField::onDeselect() {
  endEdit();
}

void InputField::endEdit() {
  if (!focused_) return;
  // Cleared before the event, so a repeated call raises nothing.
  focused_ = false;
  onEndEdit_.raise(text_);
}

}  // namespace platform::ui
