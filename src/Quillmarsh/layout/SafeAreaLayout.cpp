#include "Quillmarsh/layout/SafeAreaLayout.h"

#include <algorithm>

#include "Quillmarsh/layout/BannerUtils.h"
#include "Quillmarsh/layout/Bounds.h"
#include "platform/scene/GameObject.h"

void SafeAreaLayout::onCreated() {
  _ad_banner_size_read_only = BannerUtils::GetBannerHeightPx();
}

void SafeAreaLayout::calculateLayoutInputHorizontal() {
  LayoutGroup::calculateLayoutInputHorizontal();
  RefreshPanel();
}

void SafeAreaLayout::RefreshPanel() {
  RefreshPanel(Ravelstone::GetSafeArea());
}

bool SafeAreaLayout::ShouldSkipSafeAreaUpdate(const Ravelstone::Rect& s, float screenW, float screenH) {
  const platform::ui::Vec2 d{screenW - _screenSize.x, screenH - _screenSize.y};
  if (!dbgForceRefresh && d.x * d.x + d.y * d.y < 9.9999994e-11f && s == _safeArea) return true;
  _screenSize = {screenW, screenH};
  return false;
}

void SafeAreaLayout::RefreshPanel(const Ravelstone::Rect& given) {
  platform::GameObject* parentObject = gameObject().parent();
  if (!parentObject) return;
  const float W = Bounds::getScreenWidth(), H = Bounds::getScreenHeight();
  if (W == 0 || H == 0) return;
  // A safe area of no size says nothing of the screen (no screen facts were wired in): the whole screen is
  // safe, rather than a panel of no size that hides the screen's content.
  const Ravelstone::Rect s = given.width > 0 && given.height > 0 ? given : Ravelstone::Rect{0, 0, W, H};
  if (ShouldSkipSafeAreaUpdate(s, W, H)) return;

  // The advert's height and spacing are units of a canvas 800 high, whatever our canvas's reference height:
  // as a share of the screen they are the same on every canvas.
  const int32_t a = BannerUtils::GetBannerHeightPx();
  _ad_banner_size_read_only = a;
  const float room = _include_ad_banner ? static_cast<float>(a + _ad_banner_spacing) : 0;
  const float b = room / BannerUtils::kCanvasHeight;

  platform::ui::RectTransform& parent = platform::ui::rectOf(*parentObject);
  wParent = parent.size().x;
  hParent = parent.size().y;
  _safeArea = s;
  // Margins relative to the parent are taken of its size on screen, so they are pixels like the rest.
  const platform::ui::Rect onScreen = parent.worldBounds();
  const float pw = onScreen.width, ph = onScreen.height;

  const float left = std::max(0.0f, (s.x + pw * _rMarginLeft + static_cast<float>(_marginLeft)) / W);
  float bottom = std::max(0.0f, (s.y + ph * _rMarginBot + static_cast<float>(_marginBot)) / H);
  if (bottom < b && !_add_banner_to_safe_area) bottom = b;
  const float right =
      std::min(1.0f, (s.x + s.width - (pw * _rMarginRight + static_cast<float>(_marginRight))) / W);
  const float top =
      std::min(1.0f, (s.y + s.height - (ph * _rMarginTop + static_cast<float>(_marginTop))) / H);

  platform::ui::RectTransform& rect = rectTransform();
  rect.setAnchors({left, bottom}, {right, top});
  rect.setOffsetMax({0, 0});
  // The lift is the advert's share of the screen, in the parent's units.
  const float lift = b == 0 || !_add_banner_to_safe_area || ph == 0 ? 0 : b * H * (hParent / ph);
  rect.setOffsetMin({0, lift});
  onRefreshPanel.raise();
}
