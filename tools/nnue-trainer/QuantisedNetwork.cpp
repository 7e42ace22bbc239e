/*
 * Rounds the float network to integers, evaluates positions with integer arithmetic and moves the
 * result to and from its weights file. Writing builds the whole file image in memory and ends it
 * with a checksum. Reading takes the image in one go and checks size, magic, header and checksum
 * before it hands back a network. The writer and the reader must keep the same field order, and a
 * change of layout must also reach the size constant.
 */
#include "QuantisedNetwork.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <istream>
#include <limits>
#include <ostream>

namespace trainer {

namespace {

template <typename Int>
Int quantise(float value, float scale) {
  // std::round takes halves away from zero: at scale 255 a weight of 0.99 is 252.45 and becomes
  // 252.
  const double scaled = std::round(static_cast<double>(value) * scale);
  return static_cast<Int>(std::clamp(scaled, static_cast<double>(std::numeric_limits<Int>::min()),
                                     static_cast<double>(std::numeric_limits<Int>::max())));
}

// Little-endian byte image of the file, built and checked in memory so the checksum covers exactly it.
class ByteWriter {
 public:
  void u32(std::uint32_t v) {
    for (int i = 0; i < 4; ++i) bytes_.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
  }
  // Goes through the unsigned type so that the shift works on the plain bit pattern: -2 is 0xFFFE
  // and is stored as FE FF.
  void i16(std::int16_t v) {
    const auto u = static_cast<std::uint16_t>(v);
    bytes_.push_back(static_cast<std::uint8_t>(u));
    bytes_.push_back(static_cast<std::uint8_t>(u >> 8));
  }
  void i32(std::int32_t v) { u32(static_cast<std::uint32_t>(v)); }
  std::vector<std::uint8_t>& bytes() { return bytes_; }

 private:
  std::vector<std::uint8_t> bytes_;
};

// Keeps a reference, so the byte vector must outlive the reader. Reads are not bounds checked; the
// caller has to establish the length first.
class ByteReader {
 public:
  explicit ByteReader(const std::vector<std::uint8_t>& bytes) : bytes_(bytes) {}
  std::uint32_t u32() {
    std::uint32_t v = 0;
    for (int i = 0; i < 4; ++i) v |= static_cast<std::uint32_t>(bytes_[at_++]) << (8 * i);
    return v;
  }
  std::int16_t i16() {
    const auto lo = static_cast<std::uint16_t>(bytes_[at_++]);
    const auto hi = static_cast<std::uint16_t>(bytes_[at_++]);
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(lo | (hi << 8)));
  }
  std::int32_t i32() { return static_cast<std::int32_t>(u32()); }

 private:
  const std::vector<std::uint8_t>& bytes_;
  std::size_t at_ = 0;
};

constexpr std::array<char, 4> kMagic = {'C', 'V', 'N', 'N'};
constexpr std::size_t kHeaderBytes = 4 + 5 * 4;
// Magic and five header words (24 bytes), the int16 arrays, the int32 output biases and the
// checksum: 4937020 bytes for the present shape.
constexpr std::size_t kFileBytes = kHeaderBytes + 2 * (static_cast<std::size_t>(kInputs) * kHidden + kHidden +
                                                       static_cast<std::size_t>(kOutputBuckets) * kOutputInputs) +
                                   4 * kOutputBuckets + 4;

}  // namespace

// Each byte is XORed in before the multiplication, which wraps modulo 2^32. Passing an earlier
// result as `hash` continues it over further data; with size 0 it comes back unchanged.
std::uint32_t fnv1a32(const std::uint8_t* data, std::size_t size, std::uint32_t hash) {
  for (std::size_t i = 0; i < size; ++i) {
    hash ^= data[i];
    hash *= 16777619U;
  }
  return hash;
}

QuantisedNetwork QuantisedNetwork::fromFloat(const FloatNetwork& net) {
  QuantisedNetwork q;
  for (int f = 0; f < kInputs; ++f) {
    for (int j = 0; j < kHidden; ++j) {
      // The shared row is added before rounding, so the sum is rounded once instead of each part
      // separately.
      q.featureWeights[f * kHidden + j] = quantise<std::int16_t>(net.effectiveWeight(f, j), kQA);
    }
  }
  for (int j = 0; j < kHidden; ++j) q.featureBias[j] = quantise<std::int16_t>(net.featureBias[j], kQA);
  for (std::size_t i = 0; i < q.outputWeights.size(); ++i) {
    q.outputWeights[i] = quantise<std::int16_t>(net.outputWeights[i], kQB);
  }
  for (int b = 0; b < kOutputBuckets; ++b) {
    q.outputBias[b] = quantise<std::int32_t>(net.outputBias[b], static_cast<float>(kQA * kQB));
  }
  return q;
}

int QuantisedNetwork::evaluateCentipawns(const TrainingPosition& position) const {
  std::array<std::int32_t, kOutputInputs> acc{};
  const Colour us = position.sideToMove;
  const std::array<Colour, 2> order = {us, us == White ? Black : White};
  for (int side = 0; side < 2; ++side) {
    std::array<std::uint16_t, kMaxActiveFeatures> features{};
    const int count = activeFeatures(position, order[side], features);
    std::int32_t* a = &acc[side * kHidden];
    for (int j = 0; j < kHidden; ++j) a[j] = featureBias[j];
    for (int i = 0; i < count; ++i) {
      const std::int16_t* row = &featureWeights[features[i] * kHidden];
      for (int j = 0; j < kHidden; ++j) a[j] += row[j];
    }
  }
  const int bucket = outputBucket(position.pieceCount);
  const std::int16_t* w = &outputWeights[bucket * kOutputInputs];
  std::int64_t sum = 0;
  for (int i = 0; i < kOutputInputs; ++i) {
    // An accumulator value of 255 stands for 1.0, so this is the integer form of the clip in
    // screlu. 64 bits are needed: one product can reach 255 * 255 * 32767, and two of those
    // already overflow an int32.
    const std::int64_t c = std::clamp(acc[i], 0, kQA);
    sum += c * c * w[i];
  }
  // The sum is at scale QA * QA * QB; one division by QA brings it to the scale of the bias. With
  // one activation of 255, a weight of 64 and no bias, 4161600 / 255 = 16320, which the next line
  // turns into 400 centipawns. Both divisions truncate toward zero, so reordering them can change
  // results.
  const std::int64_t output = sum / kQA + outputBias[bucket];
  return static_cast<int>(output * kEvalScale / (kQA * kQB));
}

void QuantisedNetwork::write(std::ostream& out) const {
  ByteWriter w;
  for (const char c : kMagic) w.bytes().push_back(static_cast<std::uint8_t>(c));
  for (const int v : {static_cast<int>(kFileVersion), kPieceSquareInputs, kKingBuckets, kHidden, kOutputBuckets}) {
    w.u32(static_cast<std::uint32_t>(v));
  }
  for (const auto v : featureWeights) w.i16(v);
  for (const auto v : featureBias) w.i16(v);
  for (const auto v : outputWeights) w.i16(v);
  for (const auto v : outputBias) w.i32(v);
  // The hash is computed before its own four bytes are appended, so it covers everything ahead of
  // it.
  w.u32(fnv1a32(w.bytes().data(), w.bytes().size()));
  out.write(reinterpret_cast<const char*>(w.bytes().data()), static_cast<std::streamsize>(w.bytes().size()));
}

std::variant<QuantisedNetwork, std::string> QuantisedNetwork::read(std::istream& in) {
  // One byte more than a valid file is requested, so that an overlong file shows up as a wrong
  // count without being read to its end.
  std::vector<std::uint8_t> bytes(kFileBytes + 1);
  in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  const auto got = static_cast<std::size_t>(in.gcount());
  if (got != kFileBytes) {
    return "weights file has " + std::to_string(got) + (got > kFileBytes ? "+" : "") + " bytes, expected " +
           std::to_string(kFileBytes);
  }
  bytes.resize(kFileBytes);
  if (!std::equal(kMagic.begin(), kMagic.end(), bytes.begin())) return std::string("not a CVNN weights file");
  ByteReader r(bytes);
  // Steps over the magic, already compared above.
  r.u32();
  const std::array<std::uint32_t, 5> expected = {kFileVersion, kPieceSquareInputs, kKingBuckets, kHidden,
                                                 kOutputBuckets};
  for (const auto want : expected) {
    if (r.u32() != want) return std::string("weights file header does not describe this network shape");
  }
  QuantisedNetwork q;
  for (auto& v : q.featureWeights) v = r.i16();
  for (auto& v : q.featureBias) v = r.i16();
  for (auto& v : q.outputWeights) v = r.i16();
  for (auto& v : q.outputBias) v = r.i32();
  // The reader now stands on the last four bytes, the stored checksum, which is itself left out of
  // the hash.
  if (r.u32() != fnv1a32(bytes.data(), kFileBytes - 4)) return std::string("weights file checksum mismatch");
  return q;
}

}  // namespace trainer
