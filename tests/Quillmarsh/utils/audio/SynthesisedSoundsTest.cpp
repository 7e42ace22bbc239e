/*
 * Checks the sound files made by the build, first by playing them through the shared player and
 * then by measuring their samples. readWave turns a file into a rate and samples between -1 and 1,
 * and Wave derives length, peak and a rough pitch from them. On those numbers rest the limits for
 * length, loudness and fading, the comparison of sounds with one another, and the relations that
 * give some their character. The table of names and longest lengths drives the tests.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "platform/audio/SoundPlayer.h"
#include "platform/io/Resources.h"

namespace {

// Every synthesised sound: its longest fitting length in seconds.
const std::map<std::string, double> kSounds{
    {"movePiece", 0.2},   {"pieceCapture", 0.3}, {"win", 2.0},   {"lose", 2.0},
    {"draw", 2.0},        {"puzzleWin", 2.0},    {"check", 0.2}, {"click", 0.1},
    {"clicksound1", 0.1}, {"clicksound2", 0.1},  {"claim", 1.5}, {"fail", 1.0},
    {"collectCoin", 1.0},
};

// A rate of 0 marks a file that could not be read. seconds() divides by the rate, so it means
// something only once the rate is above 0.
struct Wave {
  int rate = 0;
  std::vector<double> samples;  // -1 .. 1
  double seconds() const { return static_cast<double>(samples.size()) / rate; }
  double peak(size_t from, size_t to) const {
    double loudest = 0;
    // The range excludes its end and is cut at the last sample, so a window longer than the sound
    // does no harm.
    for (size_t i = from; i < std::min(to, samples.size()); ++i)
      loudest = std::max(loudest, std::abs(samples[i]));
    return loudest;
  }
  // Sign changes a second: a rough measure of pitch.
  double crossingsPerSecond() const {
    int crossings = 0;
    // Zero counts as positive. A pure tone crosses twice per period, so 440 Hz gives about 880 a
    // second.
    for (size_t i = 1; i < samples.size(); ++i) crossings += (samples[i - 1] < 0) != (samples[i] < 0);
    return crossings / seconds();
  }
};

// Puts together a number stored lowest byte first, starting from the highest: bytes 0x44 0xAC give
// 0xAC44 = 44100. The cast to unsigned char stops bytes from 0x80 up from being sign-extended. The
// caller must make sure that the bytes exist.
uint32_t little(const std::string& bytes, size_t at, int count) {
  uint32_t value = 0;
  for (int i = count - 1; i >= 0; --i) value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
  return value;
}

// Reads the plain 44-byte-header form the tool writes: 16-bit mono PCM.
Wave readWave(const std::string& name) {
  std::ifstream in(CHESS_BINARY_DIR "/resources/sounds/" + name + ".wav", std::ios::binary);
  const std::string bytes{std::istreambuf_iterator<char>(in), {}};
  Wave wave;
  // A missing file reads as an empty string and ends here too, returned as a Wave with rate 0.
  if (bytes.size() < 44 || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(8, 8, "WAVEfmt ") != 0)
    return wave;
  EXPECT_EQ(little(bytes, 20, 2), 1u) << name << ": PCM";
  EXPECT_EQ(little(bytes, 22, 2), 1u) << name << ": mono";
  EXPECT_EQ(little(bytes, 34, 2), 16u) << name << ": 16 bits";
  EXPECT_EQ(bytes.compare(36, 4, "data"), 0) << name;
  wave.rate = static_cast<int>(little(bytes, 24, 4));
  // The length stated in the header is capped by the bytes really there, then halved because a
  // sample takes two bytes.
  const size_t count = std::min<size_t>(little(bytes, 40, 4), bytes.size() - 44) / 2;
  for (size_t i = 0; i < count; ++i) {
    // The cast to int16_t restores the sign: 0xFFFF becomes -1, not 65535, before scaling.
    wave.samples.push_back(static_cast<int16_t>(little(bytes, 44 + 2 * i, 2)) / 32768.0);
  }
  return wave;
}

TEST(SynthesisedSoundsTest, EachLoadsAndPlaysOnTheDummyDevice) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  platform::Resources::setSearchPath({CHESS_BINARY_DIR "/resources"});
  platform::audio::SoundPlayer& player = platform::audio::SoundPlayer::shared();
  ASSERT_TRUE(player.open());
  for (const auto& [name, longest] : kSounds) EXPECT_TRUE(player.play("sounds/" + name)) << name;
  player.close();
  platform::Resources::setSearchPath({});
}

TEST(SynthesisedSoundsTest, EachIsShortAudibleUnclippedAndSilentAtBothEnds) {
  for (const auto& [name, longest] : kSounds) {
    const Wave wave = readWave(name);
    // Stops at an unread file, before its rate of 0 gets into the divisions below.
    ASSERT_GT(wave.rate, 0) << name;
    EXPECT_GE(wave.seconds(), 0.04) << name;
    EXPECT_LE(wave.seconds(), longest) << name;
    const double peak = wave.peak(0, wave.samples.size());
    EXPECT_GE(peak, 0.3) << name << " is too quiet";
    EXPECT_LE(peak, 0.9) << name << " may clip";
    // Turns a time into a number of samples, rounded down: at 44100 a second, 0.2 ms is 8 samples
    // and 1 ms is 44.
    const auto ms = [&wave](double milliseconds) {
      return static_cast<size_t>(wave.rate * milliseconds / 1000);
    };
    const size_t n = wave.samples.size();
    // A sound that starts or stops away from zero clicks: the ends must fade.
    EXPECT_LE(std::abs(wave.samples.front()), 0.002) << name;
    EXPECT_LE(std::abs(wave.samples.back()), 0.002) << name;
    EXPECT_LE(wave.peak(0, ms(0.2)), 0.05) << name << " starts abruptly";
    EXPECT_LE(wave.peak(n - ms(1), n), 0.02) << name << " stops abruptly";
  }
}

TEST(SynthesisedSoundsTest, TheSoundsDifferAndKeepTheirCharacter) {
  std::map<std::string, Wave> waves;
  for (const auto& [name, longest] : kSounds) waves[name] = readWave(name);
  // Any two differ clearly, sample by sample, over their common length.
  for (auto a = waves.begin(); a != waves.end(); ++a) {
    // Starting after a compares a pair once and never a sound with itself.
    for (auto b = std::next(a); b != waves.end(); ++b) {
      const size_t n = std::min(a->second.samples.size(), b->second.samples.size());
      double difference = 0, energy = 0;
      for (size_t i = 0; i < n; ++i) {
        const double x = a->second.samples[i], y = b->second.samples[i];
        difference += (x - y) * (x - y);
        energy += x * x + y * y;
      }
      // Equal sounds give a difference of 0, unrelated ones about the full energy. A mere change
      // of volume does not pass: samples 0.2 and 0.4 give 0.04 against half of 0.20.
      EXPECT_GT(difference, 0.5 * energy) << a->first << " and " << b->first << " sound alike";
    }
  }
  // The capture knocks deeper and longer than the move; the loss sits below the win; ticks are short.
  EXPECT_LT(waves["pieceCapture"].crossingsPerSecond(), waves["movePiece"].crossingsPerSecond());
  EXPECT_GT(waves["pieceCapture"].seconds(), waves["movePiece"].seconds());
  EXPECT_LT(waves["lose"].crossingsPerSecond(), 0.5 * waves["win"].crossingsPerSecond());
  EXPECT_LT(waves["fail"].crossingsPerSecond(), waves["collectCoin"].crossingsPerSecond());
  for (const char* tick : {"check", "click", "clicksound1", "clicksound2"})
    EXPECT_LE(waves[tick].seconds(), 0.15);
}

}  // namespace
