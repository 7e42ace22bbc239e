/*
 * Builds the switch as a track holding a thumb with two discs, one for each state, and hands these
 * to the component that animates them. A tap goes from the track's button to that component, which
 * owns the on/off state; the builder only supplies its parts and the starting state.
 */
#include "scenes/kit/Controls.h"

#include "platform/ui/Image.h"
#include "platform/ui/Selectable.h"
#include "scenes/kit/Containers.h"
#include "scenes/kit/KitSprites.h"
#include "scenes/kit/RightToLeftMirror.h"

namespace scenes::kit {

using namespace platform::ui;
using platform::GameObject;

CheckBoxButton& toggleSwitch(GameObject& parent, const std::string& name, bool on) {
  RectTransform& track = sizedWidget(parent, name, {128, 72});
  auto& trackImage = track.gameObject().addComponent<Image>();
  // Half of the track's height of 72, which makes the ends round.
  trackImage.sprite = sprites::panel(36);
  trackImage.type = Image::Type::Sliced;
  trackImage.color = theme::kSurfaceRaised;
  RectTransform& thumb = addWidget(track.gameObject(), "Thumb");
  thumb.stretchToParent();  // the switch moves its anchors over one half
  auto disc = [&thumb](const std::string& discName, Color colour) -> Image& {
    RectTransform& rect = addWidget(thumb.gameObject(), discName);
    rect.stretchToParent();
    // Half of the track is 64 by 72, so this inset leaves 52 by 60, and keeping the aspect draws
    // the disc 52 across.
    rect.setOffsetMin({6, 6});
    rect.setOffsetMax({-6, -6});
    auto& image = rect.gameObject().addComponent<Image>();
    image.sprite = sprites::circle(60, colour);  // the switch sets the tint's opacity
    image.preserveAspect = true;
    image.raycastTarget = false;
    return image;
  };
  // Read right to left, the switch is on at its left end.
  track.gameObject().addComponent<RightToLeftMirror>().mirrorsGraphic = true;
  auto& box = track.gameObject().addComponent<CheckBoxButton>();
  box.thumbDisable = &disc("Off", theme::kTextMuted);
  box.thumbEnable = &disc("On", theme::kPrimary);
  box.thumb = &thumb;
  auto& button = track.gameObject().addComponent<Button>();
  button.targetGraphic = &trackImage;
  // The handler outlives this function, so it holds its own copy of the component's pointer.
  CheckBoxButton* target = &box;
  button.onClick().subscribe([target] { target->toggleState(); });
  // Set last, once the thumb and both discs are in place for the state to act on.
  box.setToggleState(on, false, false);
  return box;
}

}  // namespace scenes::kit
