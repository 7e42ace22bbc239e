#pragma once

#include <cmath>
#include <cstdint>

// Clamps, interpolation, range mapping, rounding to a step and colours from packed integers.
namespace Utils {

inline double jlimit(double min, double max, double k) {
  return k < min ? min : (k > max ? max : k);
}
inline float jlimit(float min, float max, float k) {
  return k < min ? min : (k > max ? max : k);
}
inline std::int32_t jlimit(std::int32_t min, std::int32_t max, std::int32_t k) {
  return k < min ? min : (k > max ? max : k);
}

// Climbs from 0 to 1 over one half period and falls back over the next; 1 for a half period of 0 or below.
inline float triangleWave(double elapsed, double halfPeriod) {
  if (halfPeriod <= 0) return 1;
  const double x = elapsed / halfPeriod;
  const double whole = std::floor(x);
  const double fraction = x - whole;
  return static_cast<float>(std::fmod(whole, 2.0) == 0 ? fraction : 1 - fraction);
}

// src + (dest - src) * ratio; the ratio is not clamped.
inline float interpolated(float src, float dest, float ratio) {
  return src + (dest - src) * ratio;
}

template <typename V>
concept ThreeComponents = requires(V v) {
  v.x;
  v.y;
  v.z;
};

// Component by component, for any vector of three float components.
template <ThreeComponents V>
V interpolated(const V& src, const V& dest, float ratio) {
  V out = src;
  out.x = interpolated(src.x, dest.x, ratio);
  out.y = interpolated(src.y, dest.y, ratio);
  out.z = interpolated(src.z, dest.z, ratio);
  return out;
}

// Maps k linearly from a..b onto x..y.
inline double jmap(double k, double a, double b, double x, double y) {
  return x + (k - a) / (b - a) * (y - x);
}

// value rounded to the nearest multiple of stepSize, halves to the even multiple.
template <typename T>
T Quantize(T value, T stepSize) {
  const double steps = std::nearbyint(static_cast<double>(value) / static_cast<double>(stepSize));
  return static_cast<T>(steps * static_cast<double>(stepSize));
}

struct Rgba {
  float r = 0;
  float g = 0;
  float b = 0;
  float a = 1;
};

// A colour written 0xRRGGBB, each channel scaled to 0..1, with the given alpha.
template <typename Color = Rgba>
Color HexToRGB(std::uint32_t hex, float alpha) {
  return Color{static_cast<float>((hex >> 16) & 0xFF) / 255.0f,
               static_cast<float>((hex >> 8) & 0xFF) / 255.0f, static_cast<float>(hex & 0xFF) / 255.0f,
               alpha};
}

}  // namespace Utils
