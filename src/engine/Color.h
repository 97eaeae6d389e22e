// A colour with straight (not premultiplied) alpha, each channel in [0, 1].
#pragma once

#include <algorithm>
#include <cstdint>

namespace quadrille {

struct Color {
  float r = 1.0f;
  float g = 1.0f;
  float b = 1.0f;
  float a = 1.0f;

  constexpr Color() = default;
  constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}
  constexpr bool operator==(const Color&) const = default;

  static constexpr Color White() { return {1, 1, 1, 1}; }
  static constexpr Color Black() { return {0, 0, 0, 1}; }
  static constexpr Color Clear() { return {0, 0, 0, 0}; }
  // From 0xRRGGBB and an alpha in [0, 1].
  static constexpr Color FromHex(uint32_t rgb, float alpha = 1.0f) {
    return {static_cast<float>((rgb >> 16) & 0xFF) / 255.0f,
            static_cast<float>((rgb >> 8) & 0xFF) / 255.0f, static_cast<float>(rgb & 0xFF) / 255.0f,
            alpha};
  }
  // The colour between a and b at t, each channel clamped to [0, 1].
  static Color Lerp(Color a, Color b, float t) {
    auto mix = [t](float p, float q) { return std::clamp(p + (q - p) * t, 0.0f, 1.0f); };
    return {mix(a.r, b.r), mix(a.g, b.g), mix(a.b, b.b), mix(a.a, b.a)};
  }
  constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  // A channel as a byte, rounded half up; below 0 (and NaN) is 0, above 1 is 255. In double the
  // sum is exact, so it rounds as lround would, without the library call.
  static constexpr uint8_t ToByte(float channel) {
    if (!(channel > 0.0f)) return 0;
    if (channel >= 1.0f) return 255;
    return static_cast<uint8_t>(static_cast<double>(channel * 255.0f) + 0.5);
  }
  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
};

}  // namespace quadrille
