/*
 * Builds the start-up screen and the objects that work behind it. The sprite makers are registered
 * before the knight's picture is requested, and the bar is set to zero and the screen shown before
 * the loader is added. The loader then reports progress through a callback that moves the bar's
 * fill, while the region job, analytics, services, sounds and consent popup are attached to it or
 * to root objects beside it.
 */
#include "scenes/loading/LoadingScene.h"

#include "Debug/overlays/DbgSceneLoader.h"
#include "Quillmarsh/language/LanguageDictionary.h"
#include "Quillmarsh/utils/audio/AudioManager.h"
#include "Quillmarsh/utils/audio/SoundTemplate.h"
#include "Ravelstone/analytics/QmChessGameAnalytics.h"
#include "Ravelstone/consent/GDPRManager.h"
#include "RegionDetection.h"
#include "Services/ServiceLifeCycle.h"
#include "platform/scene/Runtime.h"
#include "platform/ui/Image.h"
#include "scenes/common/ScreenCanvas.h"
#include "scenes/kit/Containers.h"
#include "scenes/kit/KitSprites.h"
#include "scenes/kit/Label.h"
#include "scenes/loading/ConsentPopup.h"
#include "scenes/sprites/PieceSprites.h"
#include "scenes/sprites/SpriteMakers.h"
#include "scenes/theme/Theme.h"

namespace scenes {

using namespace platform;
using namespace platform::ui;

namespace {

constexpr float kKnightSize = 420;
constexpr float kTitleHeight = 160;
constexpr float kBarWidth = 720;
constexpr float kBarHeight = 24;

// Places a widget of a fixed size with its centre at a share of the screen's height.
void placeAt(RectTransform& rect, float heightShare, Vec2 size) {
  // With both anchors on one point the size delta is the widget's size itself, not a difference
  // from the parent's.
  rect.setAnchors({0.5f, heightShare}, {0.5f, heightShare});
  rect.setPivot({0.5f, 0.5f});
  rect.setAnchoredPosition({0, 0});
  rect.setSizeDelta(size);
}

// The region job keeps its detector alive for as long as it runs.
Routine detectRegion() {
  RegionDetection detection;
  co_await detection.loadRegion();
}

// The events belong to the LevelLoader class, not to an instance, so they can be set before build
// creates the loader. The lambda converts the int streak to the float that the analytics call is
// given.
void connectAnalytics() {
  LevelLoader::setEvents({&QmChessGameAnalytics::loading_start, &QmChessGameAnalytics::loading_end,
                          &QmChessGameAnalytics::loading_timeout, [](int streak) {
                            QmChessGameAnalytics::streak_inprogress(static_cast<float>(streak));
                          }});
}

}  // namespace

// Moves the fill's anchors alone, as its offsets are zero. A share of 0.25 covers 0 to 0.25 of the
// track, 180 of its 720 units, or 0.75 to 1 when the language reads right to left. The language is
// read on each call, so a change shows at the next report.
void LoadingScene::showProgress(float share) const {
  if (share < 0) share = 0;
  if (share > 1) share = 1;
  const bool rightToLeft =
      QmLanguage::isRightToLeft(LanguageDictionary::getOrCreateInstance()->getLanguage());
  if (rightToLeft) {
    progressFill->setAnchors({1 - share, 0}, {1, 1});
  } else {
    progressFill->setAnchors({0, 0}, {share, 1});
  }
}

LoadingScene LoadingScene::build(Scene& scene) {
  sprites::registerSpriteMakers();
  LoadingScene s;
  GameObject& canvas = buildScreenCanvas(scene, "LoadingCanvas");
  s.screen = kit::screen(canvas, "scene_Loading");
  GameObject& screen = s.screen.rect->gameObject();

  RectTransform& knight = addWidget(screen, "Knight");
  placeAt(knight, 0.64f, {kKnightSize, kKnightSize});
  auto& knightImage = knight.gameObject().addComponent<Image>();
  knightImage.sprite = kit::sprites::piece(sprites::kDefaultPieces, 'N');
  knightImage.preserveAspect = true;
  knightImage.raycastTarget = false;

  kit::LabelStyle titleStyle{theme::kTitleSize, theme::kText, true, Alignment::MiddleCenter,
                             LanguageUpdater::Case::defaultCase};
  kit::Label title = kit::label(screen, "game_title", titleStyle);
  title.rect->gameObject().setName("Title");
  placeAt(*title.rect, 0.5f, {theme::kMaximumContentWidth, kTitleHeight});

  kit::Panel track = kit::panel(screen, theme::kSurfaceRaised, kBarHeight / 2);
  track.rect->gameObject().setName("ProgressBar");
  // Height shares count from the bottom, so a third up is two thirds down.
  placeAt(*track.rect, 1.0f / 3, {kBarWidth, kBarHeight});
  kit::Panel fill = kit::panel(track.rect->gameObject(), theme::kPrimary, kBarHeight / 2);
  fill.rect->gameObject().setName("Fill");
  // Zero offsets pin the fill's edges to its anchors; any other value would make the bar longer or
  // shorter than its share.
  fill.rect->setOffsetMin({0, 0});
  fill.rect->setOffsetMax({0, 0});
  // Set before showProgress, which dereferences it, and before the loader's callback copies the
  // struct.
  s.progressFill = fill.rect;
  s.showProgress(0);
  s.screen.screen->Show();

  connectAnalytics();
  GameObject& loaderObject = scene.createRoot("LevelLoader");
  s.loader = &loaderObject.addComponent<LevelLoader>();
  // Captures a copy, because the local s is gone once build returns. The copy holds plain
  // pointers, so the callback may run only while the bar's widgets exist.
  s.loader->setProgress = [s](float share) { s.showProgress(share); };
  s.loader->regionJob = &detectRegion;
  s.loader->markSceneLoadStart = [](int64_t unixMillis) { DbgSceneLoader::lastSceneLoadStart = unixMillis; };

  scene.createRoot("ServiceLifeCycle").addComponent<Chess::Services::ServiceLifeCycle>();
  GameObject& audio = scene.createRoot("AudioManager");
  // The right side of an assignment is evaluated first, so the sound template exists before the
  // AudioManager component is added; the consent popup below follows the same order.
  audio.addComponent<AudioManager>().audiosTemplate = &addSoundTemplate(audio);

  if (GDPRManager::isConsentNeeded()) {
    GameObject& consent = scene.createRoot("GDPRManager");
    consent.addComponent<GDPRManager>().popupTemplate = &buildConsentPopupTemplate(consent);
  }
  return s;
}

// The struct build returns is dropped here; the loader's callback keeps its own copy.
void registerLoadingScene(Runtime& runtime) {
  runtime.registerScene(kLoadingSceneName, [](Scene& scene) { LoadingScene::build(scene); });
}

}  // namespace scenes
