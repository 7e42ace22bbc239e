// Writes the game's sounds as 16-bit mono WAV files: soundgen <output folder>.
// Each sound is a sum of damped partials (struck wood, bells, coins) and short noise bursts, shaped by
// a smooth fade at both ends so that no sound starts or stops with a click.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

namespace {

constexpr int kRate = 44100;

// One partial of a struck body: its frequency as a ratio of the note's, its level and how fast it dies.
struct Partial {
  double ratio;
  double level;
  double decaySeconds;
};

class Sound {
 public:
  explicit Sound(double seconds) : samples_(static_cast<size_t>(seconds * kRate)) {}

  // A struck note starting at `start` seconds: each partial rises over `attack` and decays on its own.
  void note(double start, double frequency, double level, const std::vector<Partial>& partials,
            double attack = 0.001) {
    for (const Partial& p : partials) {
      const double f = frequency * p.ratio;
      for (size_t i = index(start); i < samples_.size(); ++i) {
        const double t = static_cast<double>(i) / kRate - start;
        const double envelope = (1 - std::exp(-t / attack)) * std::exp(-t / p.decaySeconds);
        if (envelope < 1e-5 && t > attack * 10) break;
        samples_[i] += level * p.level * envelope * std::sin(2 * std::numbers::pi * f * t);
      }
    }
  }

  // Notes struck one after another, `step` seconds apart, each `levelStep` louder than the one before.
  void notes(const std::vector<double>& frequencies, double step, double firstLevel, double levelStep,
             const std::vector<Partial>& partials, double attack) {
    for (size_t i = 0; i < frequencies.size(); ++i) {
      const auto n = static_cast<double>(i);
      note(step * n, frequencies[i], firstLevel + levelStep * n, partials, attack);
    }
  }

  // A burst of low-passed noise: the contact of a hit. `smoothing` near 1 makes it duller.
  void noise(double start, double level, double decaySeconds, double smoothing) {
    uint32_t seed = 0x2545F491u;
    double filtered = 0;
    for (size_t i = index(start); i < samples_.size(); ++i) {
      const double t = static_cast<double>(i) / kRate - start;
      const double envelope = std::exp(-t / decaySeconds);
      if (envelope < 1e-5) break;
      seed = seed * 1664525u + 1013904223u;
      const double white = static_cast<double>(seed >> 8) / static_cast<double>(1u << 24) * 2 - 1;
      filtered = smoothing * filtered + (1 - smoothing) * white;
      samples_[i] += level * envelope * filtered;
    }
  }

  // Scales to the wanted peak and fades both ends with half cosines, so the first and last samples are 0.
  std::vector<int16_t> finish(double peak, double fadeInSeconds = 0.0015, double fadeOutSeconds = 0.02) {
    double loudest = 0;
    for (double s : samples_) loudest = std::max(loudest, std::abs(s));
    const double gain = loudest > 0 ? peak / loudest : 0;
    const size_t n = samples_.size();
    const auto fadeIn = static_cast<size_t>(fadeInSeconds * kRate);
    const auto fadeOut = static_cast<size_t>(fadeOutSeconds * kRate);
    std::vector<int16_t> out(n);
    for (size_t i = 0; i < n; ++i) {
      double shape = 1;
      if (i < fadeIn) shape *= halfCosine(static_cast<double>(i) / static_cast<double>(fadeIn));
      if (n - 1 - i < fadeOut)
        shape *= halfCosine(static_cast<double>(n - 1 - i) / static_cast<double>(fadeOut));
      out[i] = static_cast<int16_t>(std::lround(std::clamp(samples_[i] * gain * shape, -1.0, 1.0) * 32767));
    }
    return out;
  }

 private:
  static double halfCosine(double x) { return 0.5 * (1 - std::cos(std::numbers::pi * x)); }
  size_t index(double seconds) const {
    return std::min(samples_.size(), static_cast<size_t>(std::max(0.0, seconds) * kRate));
  }
  std::vector<double> samples_;
};

// Struck wood: inharmonic partials that die within tens of milliseconds.
const std::vector<Partial> kWood{{1, 1, 0.030}, {2.57, 0.45, 0.015}, {4.21, 0.2, 0.008}};
const std::vector<Partial> kDeepWood{{1, 1, 0.06}, {1.95, 0.6, 0.035}, {3.1, 0.3, 0.02}, {4.7, 0.15, 0.01}};
// A small bell: near-harmonic partials, the upper ones shorter.
const std::vector<Partial> kBell{{1, 1, 0.6}, {2.0, 0.35, 0.3}, {3.0, 0.12, 0.15}, {4.16, 0.08, 0.08}};
const std::vector<Partial> kBrightBell{{1, 1, 0.5}, {2.0, 0.4, 0.25}, {3.0, 0.15, 0.12}};
// A soft, round tone for the sad and neutral sounds.
const std::vector<Partial> kSoft{{1, 1, 0.35}, {2, 0.3, 0.2}, {3, 0.1, 0.1}};
const std::vector<Partial> kChordVoice{{1, 1, 0.45}, {2, 0.25, 0.25}, {3, 0.08, 0.12}};
// Metal: the widely spread partials of a coin.
const std::vector<Partial> kCoin{{1, 1, 0.25}, {2.76, 0.3, 0.08}, {5.4, 0.1, 0.03}};
// A muted, hollow tone (odd partials) for a failure.
const std::vector<Partial> kHollow{{1, 1, 0.12}, {3, 0.3, 0.06}, {5, 0.12, 0.03}};
// Ticks and clicks.
const std::vector<Partial> kTick{{1, 1, 0.006}, {1.96, 0.3, 0.003}};

struct Recipe {
  const char* name;
  std::function<std::vector<int16_t>()> make;
};

const std::vector<Recipe> kRecipes{
    {"movePiece",
     [] {
       Sound s(0.12);
       s.note(0, 820, 1, kWood, 0.0008);
       s.noise(0, 0.25, 0.004, 0.6);
       return s.finish(0.6);
     }},
    {"pieceCapture",
     [] {
       Sound s(0.24);
       s.note(0, 260, 1, kDeepWood, 0.0008);
       s.noise(0, 0.3, 0.006, 0.75);
       s.note(0.025, 600, 0.35, kWood, 0.0008);  // the taken piece knocked aside
       return s.finish(0.7);
     }},
    {"win",
     [] {
       Sound s(1.6);
       s.notes({659.25, 987.77}, 0.16, 1, 0, kBell, 0.002);
       return s.finish(0.7, 0.0015, 0.08);
     }},
    {"lose",
     [] {
       Sound s(1.4);
       s.notes({220, 164.81}, 0.28, 1, 0, kSoft, 0.01);
       return s.finish(0.65, 0.0015, 0.08);
     }},
    {"draw",
     [] {
       Sound s(1.3);
       // An open fifth and octave, gently strummed: neither glad nor sad.
       s.notes({293.66, 440, 587.33}, 0.015, 1, -0.2, kChordVoice, 0.008);
       return s.finish(0.6, 0.0015, 0.08);
     }},
    {"puzzleWin",
     [] {
       Sound s(1.6);
       s.notes({523.25, 659.25, 783.99, 1046.5, 1318.5}, 0.07, 1, -0.08, kBrightBell, 0.0015);
       return s.finish(0.7, 0.0015, 0.08);
     }},
    {"check",
     [] {
       Sound s(0.12);
       s.notes({2400, 2000}, 0.055, 1, -0.2, kTick, 0.0004);
       return s.finish(0.5, 0.0015, 0.01);
     }},
    {"click",
     [] {
       Sound s(0.05);
       s.note(0, 1800, 1, kTick, 0.0004);
       return s.finish(0.45, 0.0015, 0.01);
     }},
    {"clicksound1",
     [] {
       Sound s(0.06);
       s.note(0, 1100, 1, {{1, 1, 0.008}, {2.3, 0.25, 0.004}}, 0.0006);
       return s.finish(0.45, 0.0015, 0.01);
     }},
    {"clicksound2",
     [] {
       Sound s(0.06);
       s.note(0, 3000, 1, {{1, 1, 0.004}, {2.03, 0.2, 0.002}}, 0.0003);
       s.noise(0, 0.15, 0.002, 0.3);
       return s.finish(0.4, 0.0015, 0.01);
     }},
    {"claim",
     [] {
       Sound s(1.1);
       s.notes({2093, 2637, 3136, 2349, 2794, 3520}, 0.05, 1, -0.1, kCoin, 0.0008);
       return s.finish(0.55, 0.0015, 0.08);
     }},
    {"collectCoin",
     [] {
       Sound s(0.75);
       s.notes({987.77, 1318.5}, 0.07, 0.8, 0.2, kCoin, 0.0008);
       return s.finish(0.55, 0.0015, 0.05);
     }},
    {"fail",
     [] {
       Sound s(0.6);
       s.notes({233.08, 196}, 0.12, 1, 0, kHollow, 0.003);
       return s.finish(0.6, 0.0015, 0.05);
     }},
};

void put(std::ofstream& out, uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.put(static_cast<char>((value >> (8 * i)) & 0xFF));
}

bool writeWav(const std::filesystem::path& path, const std::vector<int16_t>& samples) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  const auto dataBytes = static_cast<uint32_t>(samples.size() * 2);
  out << "RIFF";
  put(out, 36 + dataBytes, 4);
  out << "WAVEfmt ";
  put(out, 16, 4);
  put(out, 1, 2);  // PCM
  put(out, 1, 2);  // mono
  put(out, kRate, 4);
  put(out, kRate * 2, 4);
  put(out, 2, 2);
  put(out, 16, 2);
  out << "data";
  put(out, dataBytes, 4);
  for (int16_t s : samples) put(out, static_cast<uint16_t>(s), 2);
  return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fputs("usage: soundgen OUTPUT_FOLDER\n", stderr);
    return 2;
  }
  const std::filesystem::path folder = argv[1];
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  for (const Recipe& recipe : kRecipes) {
    if (!writeWav(folder / (std::string(recipe.name) + ".wav"), recipe.make())) {
      std::fprintf(stderr, "soundgen: cannot write %s\n", recipe.name);
      return 1;
    }
  }
  return 0;
}
