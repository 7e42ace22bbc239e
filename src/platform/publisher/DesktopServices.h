#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "platform/publisher/Manager.h"

namespace platform {
class Runtime;
}

namespace platform::publisher {

// The publisher's services as the desktop provides them.
struct Services {
  std::unique_ptr<Manager> manager;      // none: the app runs without the SDK
  std::unique_ptr<Analytics> analytics;  // none with it
};

// False when the setting CHESS_PUBLISHER_STANDIN is "off", which runs the app as on a platform without
// the publisher's SDK.
bool standInEnabled();

// True when the setting CHESS_ADVERT_PLACEHOLDER is "on": the stand-in then shows its placeholder
// adverts, for development; without it the desktop shows no advert.
bool placeholderAdvertsEnabled();

// The stand-in manager and analytics, driven by the runtime's frames, with "remote-config.json" of the data
// folder as the remote configuration and "analytics-journal.jsonl" as the journal; its messages go to the
// root objects named `receiverName`; it reports the screen density that `densityDpi` reads at each question
// (160 without it). Both none when the stand-in is off.
Services createDesktopServices(Runtime& runtime, const std::filesystem::path& dataFolder,
                               std::string receiverName, std::function<int32_t()> densityDpi = {});

}  // namespace platform::publisher
