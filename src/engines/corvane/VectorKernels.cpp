/*
 * Runs the network's inner loops over HiddenSize 16-bit values: adding and removing rows in an
 * accumulator, and a dot product with squared, clamped activations. Each loop is written once as
 * an inlined body, and a macro wraps the bodies into a full set of functions for each instruction
 * set. vectorKernels picks one set for the running processor and hands it out as a table of
 * function pointers. The sets share the same integer code, so they give the same results.
 */
#include "engines/corvane/VectorKernels.h"

#include <algorithm>

#include "engines/corvane/NetworkFormat.h"

namespace corvane {

namespace {

using network::HiddenSize;
using network::QA;

// Forced inlining compiles a body inside its wrapper, with the wrapper's target attribute. Left as
// a separate function, it would be built for the default instruction set.
#define CORVANE_INLINE inline __attribute__((always_inline))

// __restrict promises that the arrays do not overlap, which lets the loop be vectorised without a
// check; a caller passing overlapping arrays breaks that promise.
CORVANE_INLINE void addRowBody(std::int16_t* __restrict acc, const std::int16_t* __restrict row) {
  for (int i = 0; i < HiddenSize; ++i) acc[i] = std::int16_t(acc[i] + row[i]);
}

// Sums wrap at 16 bits, so a value may leave the range on the way and still come back right: 32000
// + 1000 gives -32536, and taking 1000 off again gives 32000. Only the final value has to fit. A
// count of 0 skips its loop.
CORVANE_INLINE void addAndRemoveBody(std::int16_t* __restrict acc, const std::int16_t* const* added,
                                     int addedCount, const std::int16_t* const* removed, int removedCount) {
  for (int a = 0; a < addedCount; ++a) {
    const std::int16_t* __restrict row = added[a];
    for (int i = 0; i < HiddenSize; ++i) acc[i] = std::int16_t(acc[i] + row[i]);
  }
  for (int r = 0; r < removedCount; ++r) {
    const std::int16_t* __restrict row = removed[r];
    for (int i = 0; i < HiddenSize; ++i) acc[i] = std::int16_t(acc[i] - row[i]);
  }
}

// Reads one accumulator and writes another in a single pass, leaving the input unchanged. The two
// must not be the same array.
CORVANE_INLINE void addOneRemoveOneBody(std::int16_t* __restrict out, const std::int16_t* __restrict in,
                                        const std::int16_t* __restrict a, const std::int16_t* __restrict r) {
  for (int i = 0; i < HiddenSize; ++i) out[i] = std::int16_t(in[i] + a[i] - r[i]);
}

CORVANE_INLINE void addOneRemoveTwoBody(std::int16_t* __restrict out, const std::int16_t* __restrict in,
                                        const std::int16_t* __restrict a, const std::int16_t* __restrict r1,
                                        const std::int16_t* __restrict r2) {
  for (int i = 0; i < HiddenSize; ++i) out[i] = std::int16_t(in[i] + a[i] - r1[i] - r2[i]);
}

// Gives what copying the input and then calling addAndRemoveBody with two rows each way would
// give, but in one pass over memory instead of five.
CORVANE_INLINE void addTwoRemoveTwoBody(std::int16_t* __restrict out, const std::int16_t* __restrict in,
                                        const std::int16_t* __restrict a1, const std::int16_t* __restrict a2,
                                        const std::int16_t* __restrict r1,
                                        const std::int16_t* __restrict r2) {
  for (int i = 0; i < HiddenSize; ++i) out[i] = std::int16_t(in[i] + a1[i] + a2[i] - r1[i] - r2[i]);
}

// With |w| <= 127, v * w fits in 16 bits and 64 products of at most 255 * 32385 fit in 32 bits before they
// are added to the 64-bit total.
CORVANE_INLINE std::int64_t screluDotSmallBody(const std::int16_t* __restrict acc,
                                               const std::int16_t* __restrict weights) {
  std::int64_t total = 0;
  // HiddenSize must be a multiple of 64, or the last block would read past the end of both arrays.
  for (int block = 0; block < HiddenSize; block += 64) {
    std::int32_t sum = 0;
    for (int i = block; i < block + 64; ++i) {
      const std::int16_t v = std::int16_t(std::clamp<int>(acc[i], 0, QA));
      // Multiplying by the weight before the second factor v is what keeps this step in 16 bits:
      // 255 * 127 is 32385, while 255 * 255 is 65025 and would not fit. For an input of 100 and a
      // weight of -3 this is -300, and the sum takes -30000.
      const std::int16_t vw = std::int16_t(v * weights[i]);
      sum += std::int32_t(vw) * v;
    }
    // A full block reaches at most 64 * 255 * 32385 = 528523200, well inside 32 bits; emptying the
    // sum into the 64-bit total here keeps that bound for any HiddenSize.
    total += sum;
  }
  return total;
}

// Name becomes the suffix of every function and of the table, and Attributes goes in front of each
// function. The table is filled by position, so its order must follow the fields of VectorKernels.
#define CORVANE_DEFINE_KERNELS(Name, Attributes)                                                           \
  Attributes void addRow##Name(std::int16_t* acc, const std::int16_t* row) {                               \
    addRowBody(acc, row);                                                                                  \
  }                                                                                                        \
  Attributes void addAndRemove##Name(std::int16_t* acc, const std::int16_t* const* added, int addedCount,  \
                                     const std::int16_t* const* removed, int removedCount) {               \
    addAndRemoveBody(acc, added, addedCount, removed, removedCount);                                       \
  }                                                                                                        \
  Attributes void addOneRemoveOne##Name(std::int16_t* out, const std::int16_t* in, const std::int16_t* a,  \
                                        const std::int16_t* r) {                                           \
    addOneRemoveOneBody(out, in, a, r);                                                                    \
  }                                                                                                        \
  Attributes void addOneRemoveTwo##Name(std::int16_t* out, const std::int16_t* in, const std::int16_t* a,  \
                                        const std::int16_t* r1, const std::int16_t* r2) {                  \
    addOneRemoveTwoBody(out, in, a, r1, r2);                                                               \
  }                                                                                                        \
  Attributes void addTwoRemoveTwo##Name(std::int16_t* out, const std::int16_t* in, const std::int16_t* a1, \
                                        const std::int16_t* a2, const std::int16_t* r1,                    \
                                        const std::int16_t* r2) {                                          \
    addTwoRemoveTwoBody(out, in, a1, a2, r1, r2);                                                          \
  }                                                                                                        \
  Attributes std::int64_t screluDotSmall##Name(const std::int16_t* acc, const std::int16_t* weights) {     \
    return screluDotSmallBody(acc, weights);                                                               \
  }                                                                                                        \
  constexpr VectorKernels Kernels##Name = {addRow##Name,          addAndRemove##Name,                      \
                                           addOneRemoveOne##Name, addOneRemoveTwo##Name,                   \
                                           addTwoRemoveTwo##Name, screluDotSmall##Name};

// The empty attribute builds this set for the compiler's default target, so it runs wherever the
// program itself does.
CORVANE_DEFINE_KERNELS(Baseline, )

#if defined(__x86_64__) && defined(__GNUC__)
#define CORVANE_HAS_AVX2_KERNELS 1
CORVANE_DEFINE_KERNELS(Avx2, __attribute__((target("avx2"))))
#endif

}  // namespace

const VectorKernels& vectorKernels() {
#ifdef CORVANE_HAS_AVX2_KERNELS
  // The processor is asked once, on the first call. The choice must happen at run time, because an
  // AVX2 instruction on a processor without it ends the program.
  static const VectorKernels& chosen = __builtin_cpu_supports("avx2") ? KernelsAvx2 : KernelsBaseline;
  return chosen;
#else
  return KernelsBaseline;
#endif
}

}  // namespace corvane
