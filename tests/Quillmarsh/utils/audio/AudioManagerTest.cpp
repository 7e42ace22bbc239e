/*
 * Checks how a manager finds and plays sounds by name or enumerator, subject to settings for sound
 * on or off and the click variant. A scene builder gives the manager a template, from which one
 * set of sounds is made and shared by later managers. Settings, sounds and the sound player are
 * static, so they outlast a scene and are put back in TearDown where a test could disturb the
 * next. The later tests cover scene changes, lookup through the object tree and copying of
 * prefabs.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "Quillmarsh/utils/audio/AudioManager.h"
#include "Quillmarsh/utils/audio/SoundTemplate.h"
#include "platform/audio/SoundPlayer.h"
#include "platform/io/Resources.h"
#include "platform/scene/Clone.h"
#include "platform/scene/Runtime.h"

namespace {

using Sound = AudioManager::Sound;

// A loaded scene with a manager and the sound template, on the dummy sound device and the sounds
// synthesised by this build.
class AudioManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The driver must be chosen before open(), because SDL reads the variable when it starts its
    // audio.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    platform::Resources::setSearchPath({CHESS_BINARY_DIR "/resources"});
    ASSERT_TRUE(platform::audio::SoundPlayer::shared().open());
    runtime_.registerScene("Game", [](platform::Scene& scene) {
      platform::GameObject& root = scene.createRoot("Root");
      root.addComponent<AudioManager>().audiosTemplate = &addSoundTemplate(root);
    });
    ASSERT_TRUE(runtime_.loadScene("Game"));
  }
  void TearDown() override {
    // An empty settings object brings back the defaults, under which sounds play.
    AudioManager::setSettings({});
    platform::audio::SoundPlayer::shared().close();
    platform::Resources::setSearchPath({});
  }
  static AudioManager& manager() { return *AudioManager::Instance(); }
  static void settings(bool on, int click) {
    AudioManager::setSettings({[on] { return on; }, [click] { return click; }});
  }

  platform::Runtime runtime_{platform::Runtime::Options{[] { return 0.0; }, false}};
};

TEST_F(AudioManagerTest, TheClickPlaysTheChosenVariantInAnyLetterCase) {
  struct Case {
    int variant;
    const char* asked;
    const char* played;
  };
  // Variants 1 and 2 pick the numbered click, while 0 and 7 fall back to the plain one. The
  // variant touches the click alone: "collectcoin" with variant 2 is still "collectCoin".
  const Case cases[] = {
      {2, "click", "clicksound2"},   {2, "CLICK", "clicksound2"}, {1, "Click", "clicksound1"},
      {0, "click", "click"},         {7, "click", "click"},       {2, "collectcoin", "collectCoin"},
      {0, "MOVEPIECE", "movePiece"},
  };
  for (const Case& c : cases) {
    settings(true, c.variant);
    platform::GameObject* sound = manager().findSound(c.asked);
    ASSERT_NE(sound, nullptr) << c.asked;
    EXPECT_EQ(sound->name(), c.played) << c.asked << " with variant " << c.variant;
  }
  EXPECT_EQ(manager().findSound("applause"), nullptr);
}

TEST_F(AudioManagerTest, EverySoundPlaysWhileSoundIsOnAndNoneWhenOff) {
  // Walks the enumerators by number, so they must be contiguous and collectCoin must stay the last
  // for the loop to cover them.
  for (int s = 0; s <= static_cast<int>(Sound::collectCoin); ++s) {
    EXPECT_TRUE(manager().playSound(static_cast<Sound>(s))) << AudioManager::nameOf(static_cast<Sound>(s));
  }
  EXPECT_FALSE(manager().playSound("applause"));
  settings(false, 0);
  EXPECT_FALSE(manager().playSound(Sound::win));
  EXPECT_FALSE(manager().playClickSound());
}

TEST_F(AudioManagerTest, TheSoundsSurviveASceneChangeAndALaterManagerStepsAside) {
  platform::GameObject* const firstCopy = AudioManager::Instance()->audios;
  ASSERT_NE(firstCopy, nullptr);
  EXPECT_EQ(AudioManager::sharedSounds().size(), 13u);
  // The next scene brings its own manager: it serves with the sounds made by the first one.
  ASSERT_TRUE(runtime_.loadScene("Game"));
  // Still 13 and not 26: the second scene's manager makes no set of its own, and the sounds still
  // hang below the first copy.
  EXPECT_EQ(AudioManager::sharedSounds().size(), 13u);
  EXPECT_EQ(AudioManager::sharedSounds().front()->parent(), firstCopy);
  EXPECT_TRUE(manager().playSound(Sound::draw));
  // A second manager beside a live one removes its object.
  platform::Scene& scene = *runtime_.loadedScenes().front();
  AudioManager* const live = AudioManager::Instance();
  scene.createRoot("Extra").addComponent<AudioManager>();
  // The roots are counted after a frame has run. The extra object must be gone while the manager
  // that was there first stays the instance.
  runtime_.runFrame();
  ASSERT_EQ(scene.rootObjects().size(), 1u);
  EXPECT_EQ(scene.rootObjects().front()->name(), "Root");
  EXPECT_EQ(AudioManager::Instance(), live);
}

TEST_F(AudioManagerTest, TheStaticFormsFindTheManagerOfTheObjectsTree) {
  platform::Scene& scene = *runtime_.loadedScenes().front();
  // The button lies two levels below the root that carries the manager, so the lookup has to climb
  // the parents.
  platform::GameObject& leaf = scene.rootObjects().front()->addChild("Panel").addChild("Button");
  EXPECT_TRUE(AudioManager::playSound(&leaf, Sound::click));
  EXPECT_EQ(AudioManager::findAudioManager(&leaf), AudioManager::Instance());
  // Same scene but another tree: the static form does not fall back to the live instance, and a
  // null object is refused in the same way.
  platform::GameObject& stranger = scene.createRoot("Elsewhere");
  EXPECT_FALSE(AudioManager::playSound(&stranger, Sound::click));
  EXPECT_FALSE(AudioManager::playSound(nullptr, Sound::click));
}

TEST_F(AudioManagerTest, ACopiedManagerPointsAtTheCopiedTemplate) {
  platform::Scene& scene = *runtime_.loadedScenes().front();
  platform::GameObject& original = scene.createRoot("Prefab");
  // Switched off before the manager is added, since an active second manager beside the live one
  // would remove its object.
  original.setActive(false);
  original.addComponent<AudioManager>().audiosTemplate = &addSoundTemplate(original);
  platform::GameObject& copy = platform::instantiate(original, nullptr);
  const AudioManager& copied = *copy.getComponent<AudioManager>();
  ASSERT_NE(copied.audiosTemplate, nullptr);
  // The pointer must lead into the copy's own tree. One still aimed at the prefab's template would
  // have the prefab as parent.
  EXPECT_EQ(copied.audiosTemplate->parent(), &copy);
  EXPECT_EQ(copied.audiosTemplate->childCount(), 13u);
}

}  // namespace
