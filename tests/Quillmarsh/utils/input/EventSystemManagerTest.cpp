/*
 * Checks that one event system stays in charge when a second scene brings another, and that a key
 * listener reports Escape alone. The first test keeps an object across a scene change, so two
 * managers meet, and follows which of them remains enabled and listed.
 */
#include <gtest/gtest.h>

#include "Quillmarsh/utils/input/EventSystemManager.h"
#include "Quillmarsh/utils/input/KeyListener.h"
#include "platform/scene/Runtime.h"
#include "platform/ui/EventSystem.h"

namespace {

void eventSystemScene(platform::Scene& scene) {
  platform::GameObject& object = scene.createRoot("EventSystem");
  object.addComponent<platform::ui::EventSystem>();
  object.addComponent<EventSystemManager>();
}

TEST(EventSystemManagerTest, TheFirstEventSystemStaysInChargeAndALaterOneSwitchesOff) {
  platform::Runtime runtime(platform::Runtime::Options{[] { return 0.0; }, false});
  runtime.registerScene("Loading", eventSystemScene);
  ASSERT_TRUE(runtime.loadScene("Loading"));
  platform::GameObject& first = *runtime.loadedScenes().front()->rootObjects().front();
  // Without this the scene change would take the first object away, and the two would never meet.
  runtime.keepAcrossSceneChanges(first);
  runtime.registerScene("Game", eventSystemScene);
  ASSERT_TRUE(runtime.loadScene("Game"));
  // The front scene is now "Game", so this is the newcomer and not the object that was kept.
  platform::GameObject& later = *runtime.loadedScenes().front()->rootObjects().front();
  EXPECT_TRUE(first.activeInHierarchy());
  EXPECT_TRUE(first.getComponent<platform::ui::EventSystem>()->enabled());
  EXPECT_EQ(platform::ui::EventSystem::current(), first.getComponent<platform::ui::EventSystem>());
  EXPECT_FALSE(later.activeSelf());
  EXPECT_FALSE(later.getComponent<platform::ui::EventSystem>()->enabled());
  // The one that switched off is not listed, so destroying the first leaves the list empty.
  EXPECT_EQ(EventSystemManager::all().size(), 1u);
  runtime.destroyImmediate(first);
  EXPECT_TRUE(EventSystemManager::all().empty());
}

TEST(KeyListenerTest, OnlyEscapeRaisesTheEvent) {
  KeyListener listener;
  int raised = 0;
  listener.onEscapeKey.subscribe([&] { ++raised; });
  listener.onKeyDown(13);
  listener.onKeyDown(27);
  // Two keys went down but one event came, so code 13 was ignored.
  EXPECT_EQ(raised, 1);
}

}  // namespace
