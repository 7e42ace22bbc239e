#include "AppWiring.h"

#include "QmPlayerPrefs.h"
#include "QmSceneManager.h"
#include "Quillmarsh/language/LanguageDictionary.h"
#include "Quillmarsh/language/widgets/LanguageCreateFontCache.h"
#include "Quillmarsh/utils/audio/AudioManager.h"
#include "Quillmarsh/utils/fps/FpsContext.h"
#include "Ravelstone/window/RavelstoneWindow.h"
#include "platform/ui/UiSystem.h"

namespace AppWiring {

void connectPlayerSettings() {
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
  // For the whole run: the widget layer and the program end together.
  ui.onKeyDown().subscribe([](int key) {
    if (key == platform::ui::UiSystem::kEscapeKey) QmSceneManager::onEscapeKey();
  });
}

}  // namespace AppWiring
