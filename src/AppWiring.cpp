/*
 * Hands the toolkit classes small callbacks to the player's settings and to the platform layer, so
 * that those classes need not know either. connect runs connectPlayerSettings first and then joins
 * the window, frame-rate, board-screen, consent-link and keyboard hooks.
 */
#include "AppWiring.h"

#include "QmPlayerPrefs.h"
#include "QmSceneManager.h"
#include "Quillmarsh/language/LanguageDictionary.h"
#include "Quillmarsh/language/widgets/LanguageCreateFontCache.h"
#include "Quillmarsh/utils/audio/AudioManager.h"
#include "Quillmarsh/utils/fps/FpsContext.h"
#include "Ravelstone/consent/ConsentLinks.h"
#include "Ravelstone/window/RavelstoneWindow.h"
#include "platform/app/WebAddressOpener.h"
#include "platform/ui/ScreenSleep.h"
#include "platform/ui/UiSystem.h"

namespace AppWiring {

void connectPlayerSettings() {
  // Lambdas are passed rather than values, so a setting is looked up when the callback runs and
  // not frozen at start-up.
  LanguageDictionary::setStoredLanguage([] { return QmPlayerPrefs::getLanguage(); });
  AudioManager::setSettings(
      {[] { return QmPlayerPrefs::getSounds(); }, [] { return QmPlayerPrefs::getClickSoundIndex(); }});
  LanguageCreateFontCache::setStoredFlag(
      {[] { return QmPlayerPrefs::hasInitialisedCache(); }, [] { QmPlayerPrefs::setInitialisedCache(); }});
}

void connect(platform::Runtime& runtime, platform::ui::UiSystem& ui) {
  connectPlayerSettings();
  ravelstone_window::connect(runtime);
  FpsContext::hookApplication(runtime);
  // The pair is a getter and a setter; the setter turns one bool into the matching one of two
  // platform calls.
  QmSceneManager::setScreenSleep({&platform::ui::ScreenSleep::neverSleeps, [](bool neverSleep) {
                                    if (neverSleep) {
                                      platform::ui::ScreenSleep::setNeverSleep();
                                    } else {
                                      platform::ui::ScreenSleep::setSystemSetting();
                                    }
                                  }});
  // This keeps a reference to ui, so ui has to outlive any call of the callback.
  QmSceneManager::setPointerWentDown([&ui] { return ui.pointerWentDownThisFrame(); });
  ConsentLinks::setWebOpener([](const std::string& address) { return platform::openWebAddress(address); });
  // For the whole run: the widget layer and the program end together.
  ui.onKeyDown().subscribe([](int key) {
    // While an advert is showing, Escape is ignored here, so it cannot leave the scene underneath.
    if (key == platform::ui::UiSystem::kEscapeKey && !ravelstone_window::advertShowing())
      QmSceneManager::onEscapeKey();
  });
}

}  // namespace AppWiring
