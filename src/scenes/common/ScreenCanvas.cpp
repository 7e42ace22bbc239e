/*
 * Puts two root objects into the scene on each call, the canvas and the event system, and returns
 * only the canvas. The background is the canvas's first child, so widgets added later are drawn
 * over it.
 */
#include "scenes/common/ScreenCanvas.h"

#include "platform/render/Sprites.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask.h"
#include "scenes/theme/Theme.h"

namespace scenes {

using namespace platform;
using namespace platform::ui;

GameObject& buildScreenCanvas(Scene& scene, const std::string& name) {
  GameObject& root = scene.createRoot(name);
  root.addComponent<Canvas>();
  auto& scaler = root.addComponent<CanvasScaler>();
  scaler.referenceResolution = theme::kReferenceResolution;
  scaler.matchWidthOrHeight = theme::kMatchWidthOrHeight;
  root.addComponent<GraphicRaycaster>();
  rectOf(root);
  scene.createRoot("EventSystem").addComponent<EventSystem>();

  // Static, so the gradient is drawn on the first call only and later canvases share the sprite.
  static const render::SpritePtr gradient = render::Sprite::of(
      "screen-background",
      render::drawn::verticalGradient(4, 256, theme::kBackgroundTop, theme::kBackgroundBottom));
  RectTransform& background = addWidget(root, "Background");
  background.stretchToParent();
  auto& image = background.gameObject().addComponent<Image>();
  image.sprite = gradient;
  // It covers the whole canvas and must not catch touches meant for anything else.
  image.raycastTarget = false;
  return root;
}

}  // namespace scenes
