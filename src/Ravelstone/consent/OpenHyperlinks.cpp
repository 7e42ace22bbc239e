/*
 * Turns a click into a link id by asking the text on the same object what lies at the pointer;
 * without a text or a link, nothing happens.
 */
#include "Ravelstone/consent/OpenHyperlinks.h"

#include <optional>
#include <string>

#include "Ravelstone/consent/ConsentLinks.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Text.h"

void OpenHyperlinks::onPointerClick(platform::ui::PointerEventData& event) {
  const platform::ui::Text* text = gameObject().getComponent<platform::ui::Text>();
  if (text == nullptr) return;
  if (const std::optional<std::string> link = text->linkAt(event.position)) ConsentLinks::open(*link);
}
