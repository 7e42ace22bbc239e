#pragma once

#include <string>
#include <string_view>

namespace platform {
class Runtime;
}

namespace platform::publisher {

// A component that takes the SDK's messages addressed to its object by name.
class MessageReceiver {
 public:
  virtual ~MessageReceiver() = default;
  virtual void receiveMessage(std::string_view method, std::string_view text) = 0;
};

// Hands the message to every receiver on the root objects of that name (loaded and kept scenes). Posted
// through the runtime's dispatcher, so it arrives at the next frame boundary, never inside the call that
// caused it. A message for a name no object carries is dropped.
void postMessage(Runtime& runtime, std::string objectName, std::string method, std::string text);

}  // namespace platform::publisher
