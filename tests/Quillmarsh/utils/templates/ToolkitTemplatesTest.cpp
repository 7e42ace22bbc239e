/*
 * Builds one switched-off template whose toolkit components refer to each other and to objects in
 * other branches, instantiates it, and checks the copy. The test wires the references first,
 * clones once, then compares each checked pointer in the copy with the matching part of the copy
 * itself. Plain values such as the key and the frame rate must come through unchanged.
 */
#include <gtest/gtest.h>

#include "Quillmarsh/language/widgets/LanguageCreateFontCache.h"
#include "Quillmarsh/language/widgets/LanguageUpdater.h"
#include "Quillmarsh/utils/adverts/ShowBigBanner.h"
#include "Quillmarsh/utils/audio/AudioManager.h"
#include "Quillmarsh/utils/audio/SoundTemplate.h"
#include "Quillmarsh/utils/fps/FpsContext.h"
#include "Quillmarsh/utils/input/EventSystemManager.h"
#include "Quillmarsh/utils/input/KeyListener.h"
#include "UI/Abstractions/DbgShowCurrentFps.h"
#include "UI/Abstractions/HideAllChildrenOnEnable.h"
#include "UI/Abstractions/SceneCanvasUI.h"
#include "platform/audio/SoundPlayer.h"
#include "platform/scene/Clone.h"
#include "platform/scene/Runtime.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"

namespace {

using platform::GameObject;
using platform::ui::Text;

class Popup : public platform::Clonable<Popup, Chess::UI::Abstractions::SceneCanvasUI> {};

// One inactive template holding every component of the toolkit that templates carry, each pointing at
// parts of the template: a copy must point at its own parts.
TEST(ToolkitTemplatesTest, ACopyPointsEveryReferenceAtItsOwnParts) {
  // The clock stands at zero and the test runs no frame, so whatever the copy holds at the checks
  // was put there by instantiate alone.
  platform::Runtime runtime(platform::Runtime::Options{[] { return 0.0; }, false});
  GameObject& original = runtime.createScene("Templates").createRoot("Template");
  original.setActive(false);
  auto& popup = original.addComponent<Popup>();
  popup.OnValidate();
  GameObject& label = original.addChild("Label");
  auto& updater = label.addComponent<LanguageUpdater>();
  updater.text = &label.addComponent<Text>();
  updater.text->setRichText(false);
  // The second Text sits one level below the label. The first is on the label itself, so a copy
  // that mixed up the two references would be noticed.
  updater.richText = &label.addChild("Rich").addComponent<Text>();
  updater.textInput = &label.addComponent<platform::ui::InputField>();
  updater.key = "consent_welcome";
  auto& fps = label.addComponent<DbgShowCurrentFps>();
  fps.Reset();
  auto& cache = label.addComponent<LanguageCreateFontCache>();
  // Two components share this Text. In the copy both must lead to the same new object, not to one
  // clone each.
  cache.text = updater.richText;
  GameObject& advert = original.addChild("Advert");
  // This reference crosses from one branch to its sibling and sits inside a list, so remapping has
  // to cover list elements and objects outside the component's own subtree.
  advert.addComponent<ShowBigBanner>().doNotShowMRECIfObjectsVisible = {&label};
  advert.addComponent<FpsContext>().fps = 60;
  auto& audio = original.addComponent<AudioManager>();
  audio.audiosTemplate = &addSoundTemplate(original);
  original.addComponent<HideAllChildrenOnEnable>().hideOnDisableInstead = false;
  original.addComponent<EventSystemManager>();
  original.addComponent<KeyListener>();

  GameObject& copy = platform::instantiate(original, nullptr);
  // Children keep the order in which they were added: 0 is Label and 1 is Advert. The sound
  // template joined the root later, so it does not shift these two.
  GameObject& copiedLabel = copy.child(0);
  const auto& copiedUpdater = *copiedLabel.getComponent<LanguageUpdater>();
  EXPECT_EQ(copy.getComponent<Popup>()->_canvasGroup, copy.getComponent<platform::ui::CanvasGroup>());
  EXPECT_EQ(copiedUpdater.text, copiedLabel.getComponent<Text>());
  EXPECT_EQ(copiedUpdater.richText, copiedLabel.child(0).getComponent<Text>());
  EXPECT_EQ(copiedUpdater.textInput, copiedLabel.getComponent<platform::ui::InputField>());
  EXPECT_EQ(copiedUpdater.key, "consent_welcome");
  // The test assigns no text to this component, it only calls Reset on the original; the copy must
  // still name the Text on its own label.
  EXPECT_EQ(copiedLabel.getComponent<DbgShowCurrentFps>()->text, copiedUpdater.text);
  EXPECT_EQ(copiedLabel.getComponent<LanguageCreateFontCache>()->text, copiedUpdater.richText);
  EXPECT_EQ(copy.child(1).getComponent<ShowBigBanner>()->doNotShowMRECIfObjectsVisible,
            std::vector<GameObject*>{&copiedLabel});
  EXPECT_EQ(copy.child(1).getComponent<FpsContext>()->fps, 60);
  const AudioManager& copiedAudio = *copy.getComponent<AudioManager>();
  // Stops the test here on null, because the next checks dereference the pointer.
  ASSERT_NE(copiedAudio.audiosTemplate, nullptr);
  EXPECT_EQ(copiedAudio.audiosTemplate->parent(), &copy);
  EXPECT_EQ(copiedAudio.audiosTemplate->child(0).getComponent<platform::audio::AudioSource>()->clip,
            "sounds/win");
  EXPECT_FALSE(copy.getComponent<HideAllChildrenOnEnable>()->hideOnDisableInstead);
  EXPECT_NE(copy.getComponent<EventSystemManager>(), nullptr);
  EXPECT_NE(copy.getComponent<KeyListener>(), nullptr);
}

}  // namespace
