/*
 * Queues a message on the runtime's dispatcher and, when it runs, searches the root objects for
 * the receivers.
 */
#include "platform/publisher/Messages.h"

#include <vector>

#include "platform/scene/Runtime.h"

namespace platform::publisher {
namespace {

void deliver(Runtime& runtime, const std::string& objectName, const std::string& method,
             const std::string& text) {
  std::vector<Scene*> scenes = runtime.loadedScenes();
  // Kept objects are searched last, after those of the loaded scenes.
  scenes.push_back(&runtime.persistentScene());
  for (Scene* scene : scenes) {
    for (GameObject* root : scene->rootObjects()) {
      if (root->isDestroyed() || root->name() != objectName) continue;
      for (MessageReceiver* receiver : root->getComponents<MessageReceiver>())
        receiver->receiveMessage(method, text);
    }
  }
}

}  // namespace

void postMessage(Runtime& runtime, std::string objectName, std::string method, std::string text) {
  // The strings are moved into the closure because it runs after this call has returned; the
  // runtime is only referenced.
  runtime.dispatcher().post([&runtime, objectName = std::move(objectName), method = std::move(method),
                             text = std::move(text)] { deliver(runtime, objectName, method, text); });
}

}  // namespace platform::publisher
