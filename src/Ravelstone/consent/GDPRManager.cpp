/*
 * Runs the consent popup from start to acceptance. Starting the manager copies the template, sizes
 * it, writes the texts by their position in the tree and subscribes to the first button. Pressing
 * that button stores the mark and destroys both the copy and the manager. The description is
 * assembled from five dictionary pieces, two of them wrapped as links whose ids come from the
 * consent links.
 */
#include "Ravelstone/consent/GDPRManager.h"

#include <vector>

#include "Quillmarsh/language/LanguageDictionary.h"
#include "Ravelstone/consent/ConsentLinks.h"
#include "platform/io/Log.h"
#include "platform/scene/Clone.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Runtime.h"
#include "platform/store/PreferenceStore.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiSystem.h"

namespace {

// Depth first, each object before its children.
template <typename T>
void collectInTreeOrder(platform::GameObject& object, std::vector<T*>& found) {
  // The order of this list is relied on: a text's position decides which words it gets, and the
  // first button becomes the accept button.
  for (T* component : object.getComponents<T>()) found.push_back(component);
  for (platform::GameObject* child : object.children()) collectInTreeOrder(*child, found);
}

std::string linkMarkup(const char* path, const char* wordsKey) {
  return "<link=\"" + ConsentLinks::linkTo(path) + "\"><color=" + GDPRManager::kLinkColour + ">" +
         LanguageDictionary::get(wordsKey) + "</color></link>";
}

}  // namespace

bool GDPRManager::isConsentNeeded() {
  // An absent key reads as 0, so a new player is asked; a stored value other than 1 asks again
  // too.
  return platform::PreferenceStore::shared().getInt(kConsentKey, 0) != 1;
}

std::string GDPRManager::description() {
  return LanguageDictionary::get("consent_text_before") +
         linkMarkup(ConsentLinks::kTermsPath, "consent_link_terms") +
         LanguageDictionary::get("consent_text_between") +
         linkMarkup(ConsentLinks::kPrivacyPath, "consent_link_privacy") +
         LanguageDictionary::get("consent_text_after");
}

platform::ui::Vec2 GDPRManager::referenceResolution(platform::ui::Vec2 screenPixels) {
  // A 1920 by 1080 screen gives 1920 / 1080 * 400 + 230, about 941 wide by 400 high. The height is
  // a divisor, so callers must pass one above zero.
  return {screenPixels.x / screenPixels.y * 400 + 230, 400};
}

// The manager outlives the loading scene, so the popup stays answerable after the game scene comes in.
void GDPRManager::onCreated() {
  if (gameObject().parent() == nullptr) platform::Runtime::current().keepAcrossSceneChanges(gameObject());
}

void GDPRManager::onStarted() {
  InstantiatePopup();
}

void GDPRManager::InstantiatePopup() {
  if (popupTemplate == nullptr) {
    platform::logError("The consent manager has no popup to show");
    return;
  }
  showingGDPR = true;
  platform::GameObject& copy = platform::instantiate(*popupTemplate, nullptr);
  popup_ = &copy;
  platform::Runtime::current().keepAcrossSceneChanges(copy);
  copy.setActive(true);
  if (auto* scaler = copy.getComponent<platform::ui::CanvasScaler>()) {
    const platform::ui::UiSystem* ui = platform::ui::UiSystem::current();
    // Without a measured screen the copy keeps the template's own resolution, which also keeps a
    // zero height out of the division.
    if (ui != nullptr && ui->screenSize().y > 0)
      scaler->referenceResolution = referenceResolution(ui->screenSize());
  }
  std::vector<platform::ui::Text*> texts;
  collectInTreeOrder(copy, texts);
  const std::string acceptLabel = LanguageDictionary::get("consent_accept");
  const std::vector<std::string> filled{LanguageDictionary::get("consent_welcome"), description(),
                                        acceptLabel, acceptLabel};
  // The second accept label is for templates whose button has two faces; a single-faced one is complete.
  if (texts.size() < filled.size() - 1)
    platform::logWarning("The consent popup has fewer texts than it shows");
  // Stops at the shorter list: with three texts the second accept label is left out, and texts
  // past the fourth keep the template's words.
  for (size_t i = 0; i < texts.size() && i < filled.size(); ++i) texts[i]->setText(filled[i]);
  std::vector<platform::ui::Button*> buttons;
  collectInTreeOrder(copy, buttons);
  if (buttons.empty()) {
    platform::logError("The consent popup has no accept button");
    return;
  }
  // The handler captures this, so the manager has to live as long as the button can be pressed;
  // accept() removes both together.
  buttons.front()->onClick().subscribe([this] { accept(); });
}

void GDPRManager::accept() {
  platform::PreferenceStore::shared().setInt(kConsentKey, 1);
  platform::Runtime& runtime = platform::Runtime::current();
  if (popup_ != nullptr) runtime.destroy(*popup_);
  popup_ = nullptr;
  runtime.destroy(gameObject());
  // The flag is static, so writing it does not touch the manager that has just been handed to
  // destroy.
  showingGDPR = false;
}

void GDPRManager::remapAfterClone(const platform::CloneMap& map) {
  popupTemplate = map.map(popupTemplate);
}
