#pragma once

#include <string>

#include "platform/scene/Clone.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Selectable.h"
#include "scenes/kit/Containers.h"
#include "scenes/kit/KitSprites.h"
#include "scenes/kit/Label.h"

namespace scenes::kit {

// The kit's button feedback: the button scales to 0.96 while pressed and shows at 40 % opacity while
// it is not interactable (its own flag; a screen's group does not dim it).
class ButtonFeedback : public platform::Clonable<ButtonFeedback> {
 public:
  platform::ui::Button* button = nullptr;
  platform::ui::CanvasGroup* group = nullptr;

  void remapAfterClone(const platform::CloneMap& map) override {
    button = map.map(button);
    group = map.map(group);
  }

 protected:
  void onLateUpdate() override;
};

struct TextButton {
  platform::ui::RectTransform* rect = nullptr;
  platform::ui::Button* button = nullptr;
  platform::ui::Image* background = nullptr;
  platform::ui::CanvasGroup* group = nullptr;
  Label label;
};

// The main action: a primary-coloured pill, 120 high, with a soft shadow.
TextButton primaryButton(platform::GameObject& parent, const std::string& key, Size size = {});
// A secondary action: a secondary-coloured rounded rectangle, 96 high, body-size text, a soft shadow.
TextButton secondaryButton(platform::GameObject& parent, const std::string& key, Size size = {});

struct IconButton {
  platform::ui::RectTransform* rect = nullptr;
  platform::ui::Button* button = nullptr;
  platform::ui::Image* background = nullptr;
  platform::ui::Image* icon = nullptr;
  platform::ui::CanvasGroup* group = nullptr;
};

inline constexpr float kIconButtonSize = 96;
// A round raised-surface button holding a glyph of the icon font.
IconButton iconButton(platform::GameObject& parent, sprites::Icon icon, float diameter = kIconButtonSize,
                      platform::ui::Color iconColour = theme::kText);

// A card (kit::card) that reacts as the kit's buttons do: its panel takes the touch and it shrinks while
// pressed. `name` names its object.
struct TappableCard {
  Card card;
  platform::ui::Button* button = nullptr;
};
TappableCard tappableCard(platform::GameObject& parent, const std::string& name, Size size = {});

}  // namespace scenes::kit
