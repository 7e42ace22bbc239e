/*
 * Builds a written label and sets its text to escaped before the screen can write any.
 */
#include "scenes/kit/PlayerText.h"

namespace scenes::kit {

Label playerTextLabel(platform::GameObject& parent, const std::string& name, const LabelStyle& style,
                      Size size) {
  Label label = writtenLabel(parent, name, style, size);
  label.text->setEscaped(true);
  return label;
}

}  // namespace scenes::kit
