/*
 * Joins the bridge, the widget layer and the advert overlay. The bridge gets a callback that
 * measures the current widget layer, and the overlay gets a function that finds the desktop
 * manager, so neither holds a pointer that could go stale. The same lookup answers whether an
 * advert is showing.
 */
#include "Ravelstone/window/RavelstoneWindow.h"

#include <cmath>

#include "platform/publisher/DesktopManager.h"
#include "platform/publisher/overlay/AdvertOverlay.h"
#include "platform/scene/Runtime.h"
#include "platform/ui/UiSystem.h"
#include "scenes/theme/Theme.h"

namespace ravelstone_window {

Ravelstone::Screen screenOf(const platform::ui::UiSystem* ui) {
  if (ui == nullptr) return {};
  const platform::ui::Vec2 size = ui->screenSize();
  Ravelstone::Screen screen;
  screen.width = static_cast<int32_t>(std::lround(size.x));
  screen.height = static_cast<int32_t>(std::lround(size.y));
  // Built from the rounded sizes, so the area and the screen agree: a width of 1279.6 gives 1280
  // in both.
  screen.safeArea = {0, 0, static_cast<float>(screen.width), static_cast<float>(screen.height)};
  screen.densityDpi = ui->density();
  return screen;
}

namespace {

platform::publisher::DesktopManager* standIn() {
  // The cast gives null both when there is no manager and when the manager is of another type, so
  // callers need only one check.
  return dynamic_cast<platform::publisher::DesktopManager*>(Ravelstone::manager());
}

}  // namespace

platform::publisher::AdvertOverlay& connect(platform::Runtime& runtime) {
  // The layer is looked up inside the callback, so a replaced layer is picked up at the next call
  // and an absent one gives the empty screen.
  Ravelstone::setScreen([] { return screenOf(platform::ui::UiSystem::current()); });
  // The advert in the game's look.
  platform::publisher::AdvertOverlayLook look;
  look.referenceResolution = theme::kReferenceResolution;
  look.matchWidthOrHeight = theme::kMatchWidthOrHeight;
  look.shade = theme::kOverlay;
  look.card = theme::kSurface;
  look.cardRadius = theme::kCardRadius;
  look.text = theme::kText;
  look.textSize = theme::kTitleSize;
  look.cross = theme::kTextMuted;
  look.crossMargin = theme::kSpacing2;
  // The stand-in is looked up at every frame: it exists only while the bridge runs, and not at all when it
  // is off.
  return platform::publisher::AdvertOverlay::create(runtime.persistentScene(), &standIn, look);
}

bool advertShowing() {
  const platform::publisher::DesktopManager* manager = standIn();
  return manager != nullptr && manager->placeholder().has_value();
}

}  // namespace ravelstone_window
