/*
 * Assembles a screen from the kit's root and titled header, lays a faint emblem over its middle,
 * and connects the back button to the caller's callback.
 */
#include "scenes/game/PlainScreen.h"

#include <utility>

#include "platform/ui/Image.h"
#include "platform/ui/LayoutElement.h"
#include "scenes/kit/Containers.h"
#include "scenes/kit/Header.h"
#include "scenes/kit/KitSprites.h"
#include "scenes/theme/Theme.h"

namespace scenes {

using namespace platform;
using namespace platform::ui;

namespace {
constexpr float kEmblemSize = 360;
constexpr float kEmblemOpacity = 0.25f;
}  // namespace

PlainScreen plainScreen(GameObject& canvasRoot, const std::string& name, const std::string& titleKey,
                        render::SpritePtr emblem, std::function<void()> onBack) {
  PlainScreen s;
  s.screen = kit::screen(canvasRoot, name);
  GameObject& screen = s.screen.rect->gameObject();
  kit::TitledHeader header = kit::titledHeader(screen, titleKey);
  s.back = header.header.back;
  s.title = header.title;

  // Both anchors sit on the parent's centre, so the size delta is the emblem's full size, 360 by
  // 360, whatever the window's shape.
  RectTransform& mark = addWidget(screen, "Emblem");
  mark.setAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  mark.setSizeDelta({kEmblemSize, kEmblemSize});
  auto& image = mark.gameObject().addComponent<Image>();
  image.sprite = std::move(emblem);
  image.preserveAspect = true;
  image.color = theme::kTextMuted;
  // Must follow the tint assignment above, which would otherwise bring back the theme colour's own
  // opacity.
  image.color.a = kEmblemOpacity;
  image.raycastTarget = false;

  s.back.button->onClick().subscribe([onBack = std::move(onBack)] { onBack(); });
  return s;
}

}  // namespace scenes
