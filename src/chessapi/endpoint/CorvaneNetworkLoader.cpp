#include "chessapi/endpoint/CorvaneNetworkLoader.h"

#include <sstream>
#include <string>

#include "engines/corvane/Network.h"
#include "platform/io/Log.h"
#include "platform/io/Resources.h"

void CorvaneNetworkLoader::EnsureLoaded() {
  if (_loaded) return;
  const auto bytes = platform::Resources::loadBytes(kResourcePath);
  // A missing or damaged network is not played with silently (the empty network plays like a beginner at
  // every level): the creation fails, and the game picks another engine.
  if (!bytes) {
    if (!_missingReported)
      platform::logError(
          std::string("Corvane: the NNUE network ").append(kResourcePath).append(" is missing"));
    _missingReported = true;
    throw corvane::NetworkError("network file missing");
  }
  std::istringstream stream(std::string(bytes->begin(), bytes->end()));
  corvane::Network::setDefault(corvane::Network::fromStream(stream, 640, 5, 8));
  _loaded = true;
  platform::logInfo("Corvane: NNUE network loaded successfully (640HL-S-5io8)");
}
