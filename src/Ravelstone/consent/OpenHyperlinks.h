#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/PointerEvents.h"

// On a rich text: a click opens the link under the pointer, if any, through the consent links' opener.
class OpenHyperlinks : public platform::Clonable<OpenHyperlinks>, public platform::ui::PointerClickHandler {
 public:
  void onPointerClick(platform::ui::PointerEventData& event) override;
};
