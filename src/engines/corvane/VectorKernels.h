#pragma once

#include <cstdint>

namespace corvane {

// The network's inner loops over one accumulator (640 int16 values). Each is compiled twice from the same
// plain loop: for the baseline processor and, on x86-64, for AVX2; the wider one is chosen once at start
// on processors that have it (by a plain check, not a load-time resolver, so sanitizers stay usable).
struct VectorKernels {
  void (*addRow)(std::int16_t* acc, const std::int16_t* row);
  void (*addAndRemove)(std::int16_t* acc, const std::int16_t* const* added, int addedCount,
                       const std::int16_t* const* removed, int removedCount);
  void (*addOneRemoveOne)(std::int16_t* out, const std::int16_t* in, const std::int16_t* a,
                          const std::int16_t* r);
  void (*addOneRemoveTwo)(std::int16_t* out, const std::int16_t* in, const std::int16_t* a,
                          const std::int16_t* r1, const std::int16_t* r2);
  void (*addTwoRemoveTwo)(std::int16_t* out, const std::int16_t* in, const std::int16_t* a1,
                          const std::int16_t* a2, const std::int16_t* r1, const std::int16_t* r2);
  // Sum of clamp(acc, 0, 255)^2 * w; exact only when every |w| <= 127.
  std::int64_t (*screluDotSmall)(const std::int16_t* acc, const std::int16_t* weights);
};

const VectorKernels& vectorKernels();

}  // namespace corvane
