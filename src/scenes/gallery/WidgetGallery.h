#pragma once

#include <string>
#include <vector>

#include "platform/scene/Scene.h"
#include "platform/ui/AnimationPlayer.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "scenes/gallery/KitSection.h"
#include "scenes/kit/Screen.h"

namespace scenes {

// The screen kit and one of every widget kind on a scrolling page under the kit's header: the kit's
// buttons, cards, labels, rows, pooled list, tabs, switch and popup, then buttons, toggle, slider, input
// field, texts in the scripts of the interface languages, rich text with a link, the piece sets, emoji,
// icons, drawn panels, a filled ring, a grid, an animation, all under a canvas scaled from the reference
// size.
struct WidgetGallery {
  struct Sample {
    std::string language;
    platform::ui::Text* text = nullptr;
  };
  kit::Screen screen;
  KitSection kit;
  platform::ui::Button* button = nullptr;
  platform::ui::Toggle* toggle = nullptr;
  platform::ui::Slider* slider = nullptr;
  platform::ui::InputField* inputField = nullptr;
  platform::ui::ScrollRect* scrollView = nullptr;
  platform::ui::Text* richText = nullptr;
  platform::ui::AnimationPlayer* animation = nullptr;
  std::vector<Sample> samples;
  // Per piece font, its twelve pieces (white king to black pawn).
  std::vector<std::vector<platform::ui::Image*>> pieces;
  std::vector<platform::ui::Image*> emoji;
  std::vector<platform::ui::Image*> icons;

  // Builds the page into a scene.
  static WidgetGallery build(platform::Scene& scene);
};

// The gallery as a scene the program can load by this name. Load it with loadScene, on the main thread:
// building it draws sprites with the fonts text drawing uses.
inline constexpr const char* kGallerySceneName = "WidgetGallery";
void registerGalleryScene(class platform::Runtime& runtime);

}  // namespace scenes
