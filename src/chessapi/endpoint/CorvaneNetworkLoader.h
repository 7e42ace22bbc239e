#pragma once

// Loads the second engine's network weights from the resources once per process; until it is loaded each
// call tries again.
class CorvaneNetworkLoader {
 public:
  static constexpr const char* kResourcePath = "Corvane/640HL-S-5io8-6116M-FRCv1.nnue";

  // A missing resource (logged once per process) or a file that cannot be read as a network throws
  // corvane::NetworkError and marks nothing loaded.
  static void EnsureLoaded();
  static bool isLoaded() { return _loaded; }
  // Tests: forget the loaded network.
  static void resetForTests() { _loaded = _missingReported = false; }

 private:
  static inline bool _loaded = false;
  static inline bool _missingReported = false;
};
