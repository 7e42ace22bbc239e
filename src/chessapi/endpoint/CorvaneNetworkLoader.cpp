#include "chessapi/endpoint/CorvaneNetworkLoader.h"

#include <sstream>
#include <string>

#include "engines/corvane/Network.h"
#include "platform/io/Log.h"
#include "platform/io/Resources.h"

void CorvaneNetworkLoader::EnsureLoaded() {
  if (_loaded) return;
  const auto bytes = platform::Resources::loadBytes(kResourcePath);
  if (!bytes) {
    platform::logError("Corvane: Failed to load NNUE network from Resources/Corvane/");
    corvane::Network::installEmpty();
    return;
  }
  std::istringstream stream(std::string(bytes->begin(), bytes->end()));
  corvane::Network::setDefault(corvane::Network::fromStream(stream, 640, 5, 8));
  _loaded = true;
  platform::logInfo("Corvane: NNUE network loaded successfully (640HL-S-5io8)");
}
