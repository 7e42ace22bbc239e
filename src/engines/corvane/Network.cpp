/*
 * Loads, checks, writes and shares the network's weights. fromStream and write handle the same
 * byte layout of magic, version, four dimensions, weight arrays and a checksum over all that
 * precedes it, so a change to one needs the same change in the other. The process-wide default
 * sits behind a mutex and is handed out as a shared pointer, so replacing it leaves networks still
 * in use alive.
 */
#include "engines/corvane/Network.h"

#include <bit>
#include <cstring>
#include <iterator>
#include <mutex>
#include <string>
#include <vector>

namespace corvane {

static_assert(std::endian::native == std::endian::little,
              "the weights file is read in place as little endian");

namespace {

std::mutex defaultMutex;
std::shared_ptr<const Network> defaultNetwork;

// Copying avoids an unaligned read through a cast pointer.
std::uint32_t readU32(const unsigned char* p) {
  std::uint32_t v;
  std::memcpy(&v, p, 4);
  return v;
}

// Returns the position after the array so that reads can be chained; the caller has to have
// checked the length.
template <typename T>
const unsigned char* readArray(const unsigned char* p, T* out, std::size_t count) {
  std::memcpy(out, p, count * sizeof(T));
  return p + count * sizeof(T);
}

void appendU32(std::vector<unsigned char>& bytes, std::uint32_t v) {
  const auto* p = reinterpret_cast<const unsigned char*>(&v);
  bytes.insert(bytes.end(), p, p + 4);
}

template <typename T>
void appendArray(std::vector<unsigned char>& bytes, const T* data, std::size_t count) {
  const auto* p = reinterpret_cast<const unsigned char*>(data);
  bytes.insert(bytes.end(), p, p + count * sizeof(T));
}

}  // namespace

Network::Network(std::unique_ptr<NetworkWeights> weights)
    : weights_(std::move(weights)), smallOutputWeights_(true) {
  // One weight outside the range, such as -128, moves the whole network to the evaluator's 64-bit
  // sum.
  for (const auto& bucket : weights_->outputWeights)
    for (const std::int16_t w : bucket)
      if (w > 127 || w < -127) smallOutputWeights_ = false;
}

std::shared_ptr<const Network> Network::fromStream(std::istream& in, int hiddenSize, int inputBuckets,
                                                   int outputBuckets) {
  using namespace network;
  if (hiddenSize != HiddenSize || inputBuckets != InputBuckets || outputBuckets != OutputBuckets)
    throw NetworkError("network shape " + std::to_string(hiddenSize) + "/" + std::to_string(inputBuckets) +
                       "/" + std::to_string(outputBuckets) + " is not supported");
  const std::vector<unsigned char> bytes{std::istreambuf_iterator<char>(in),
                                         std::istreambuf_iterator<char>()};
  // The size test comes before the header is read, as the full length is checked only later.
  if (bytes.size() < HeaderBytes || std::memcmp(bytes.data(), Magic, 4) != 0)
    throw NetworkError("not a network file (bad magic)");
  const unsigned char* p = bytes.data() + 4;
  if (readU32(p) != Version)
    throw NetworkError("unsupported network file version " + std::to_string(readU32(p)));
  const std::uint32_t expected[4] = {FeaturesPerBucket, InputBuckets, HiddenSize, OutputBuckets};
  // p is at byte 4, the version, so the dimensions are read at bytes 8, 12, 16 and 20.
  for (int i = 0; i < 4; ++i)
    if (readU32(p + 4 + 4 * i) != expected[i]) throw NetworkError("network file has the wrong dimensions");
  if (bytes.size() != FileBytes)
    throw NetworkError("network file has " + std::to_string(bytes.size()) + " bytes, expected " +
                       std::to_string(FileBytes));
  // The last four bytes hold the checksum and are left out of it.
  if (fnv1a(bytes.data(), FileBytes - 4) != readU32(bytes.data() + FileBytes - 4))
    throw NetworkError("network file checksum mismatch");

  auto weights = std::make_unique<NetworkWeights>();
  p = bytes.data() + HeaderBytes;
  // The rows lie one after another in memory, so one copy from the first element fills the table.
  // The order of the four reads has to match write.
  p = readArray(p, &weights->featureWeights[0][0], std::size_t(InputSize) * HiddenSize);
  p = readArray(p, weights->featureBias, HiddenSize);
  p = readArray(p, &weights->outputWeights[0][0], std::size_t(OutputBuckets) * 2 * HiddenSize);
  readArray(p, weights->outputBias, OutputBuckets);
  return std::make_shared<const Network>(std::move(weights));
}

std::shared_ptr<const Network> Network::empty() {
  auto weights = std::make_unique<NetworkWeights>();
  std::memset(weights.get(), 0, sizeof(NetworkWeights));
  return std::make_shared<const Network>(std::move(weights));
}

void Network::write(std::ostream& out) const {
  using namespace network;
  std::vector<unsigned char> bytes(Magic, Magic + 4);
  bytes.reserve(FileBytes);
  for (const std::uint32_t v : {Version, std::uint32_t(FeaturesPerBucket), std::uint32_t(InputBuckets),
                                std::uint32_t(HiddenSize), std::uint32_t(OutputBuckets)})
    appendU32(bytes, v);
  appendArray(bytes, &weights_->featureWeights[0][0], std::size_t(InputSize) * HiddenSize);
  appendArray(bytes, weights_->featureBias, HiddenSize);
  appendArray(bytes, &weights_->outputWeights[0][0], std::size_t(OutputBuckets) * 2 * HiddenSize);
  appendArray(bytes, weights_->outputBias, OutputBuckets);
  // The buffer now holds everything but the checksum, the same range that fromStream hashes.
  appendU32(bytes, fnv1a(bytes.data(), bytes.size()));
  out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

// A null pointer is allowed: the next call of current then installs the empty network.
void Network::setDefault(std::shared_ptr<const Network> net) {
  const std::lock_guard lock(defaultMutex);
  defaultNetwork = std::move(net);
}

void Network::installEmpty() {
  setDefault(empty());
}

std::shared_ptr<const Network> Network::current() {
  const std::lock_guard lock(defaultMutex);
  // Storing the empty network gives later callers the same pointer, which lets
  // Evaluator::setNetwork keep its cache.
  if (!defaultNetwork) defaultNetwork = empty();
  return defaultNetwork;
}

}  // namespace corvane
