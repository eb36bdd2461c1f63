// The kit's colours: conversion for ImGui, opacity, and contrast against a background.
#include <algorithm>
#include <array>
#include <cmath>

#include "ui/widgets.h"

namespace vc {

ImVec4 toImVec4(std::uint32_t argb) {
  return ImGui::ColorConvertU32ToFloat4(toImColor(argb));
}

std::uint32_t withOpacity(std::uint32_t argb, float opacity) {
  // The opacity is clamped to 0..1 and rounded to a byte, e.g. 0.5 gives 128; the colour's own
  // alpha is replaced.
  const auto a = static_cast<std::uint32_t>(std::clamp(opacity, 0.0f, 1.0f) * 255.0f + 0.5f);
  return (a << 24) | (argb & 0x00FFFFFF);
}

namespace {
// Relative luminance of the sRGB channels as in WCAG, 0 for black to 1 for white; alpha is
// ignored.
double luminance(std::uint32_t argb) {
  auto channel = [](std::uint32_t v) {
    const double c = static_cast<double>(v & 0xFF) / 255.0;
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * channel(argb >> 16) + 0.7152 * channel(argb >> 8) + 0.0722 * channel(argb);
}
}  // namespace

double contrastRatio(std::uint32_t a, std::uint32_t b) {
  const double la = luminance(a), lb = luminance(b);
  // The ratio runs from 1 for equal colours to 21 for black against white.
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

std::uint32_t withContrast(std::uint32_t argb, std::uint32_t background, double ratio) {
  // Every slider of every frame asks, for a handful of theme colours: remember the answers.
  struct Known {
    std::uint32_t argb, background;
    double ratio;
    std::uint32_t result;
    bool used;
  };
  static std::array<Known, 16> known{};
  static std::size_t next = 0;
  for (const Known& k : known) {
    if (k.used && k.ratio == ratio && k.argb == argb && k.background == background) return k.result;
  }
  // Made opaque, then each channel is cut by 8% per step until the ratio is met or 64 steps have
  // passed, whichever comes first.
  std::uint32_t c = argb | 0xFF000000;
  for (int i = 0; i < 64 && contrastRatio(c, background) < ratio; ++i) {
    auto darker = [](std::uint32_t v) {
      return static_cast<std::uint32_t>(static_cast<double>(v & 0xFF) * 0.92);
    };
    c = 0xFF000000 | (darker(c >> 16) << 16) | (darker(c >> 8) << 8) | darker(c);
  }
  // The sixteen entries are overwritten in turn, oldest first.
  known[next] = {argb, background, ratio, c, true};
  next = (next + 1) % known.size();
  return c;
}

std::uint32_t blendOver(std::uint32_t over, std::uint32_t under) {
  const float a = static_cast<float>(over >> 24) / 255.0f;
  // The result is always opaque and the under colour's alpha is ignored; e.g. 0x80FF0000 over
  // 0xFF0000FF gives red 128 and blue 127.
  std::uint32_t out = 0xFF000000u;
  for (int shift : {16, 8, 0}) {
    const float o = static_cast<float>(over >> shift & 0xFF), u = static_cast<float>(under >> shift & 0xFF);
    out |= static_cast<std::uint32_t>(o * a + u * (1 - a) + 0.5f) << shift;
  }
  return out;
}

std::uint32_t inkOn(std::initializer_list<std::uint32_t> grounds, std::uint32_t dark, double ratio) {
  // White is chosen when it reaches the ratio on every ground, and so also for an empty list;
  // otherwise dark is darkened against the darkest ground.
  if (std::all_of(grounds.begin(), grounds.end(),
                  [&](std::uint32_t g) { return contrastRatio(kWhite, g) >= ratio; }))
    return kWhite;
  const auto darkest = std::min_element(grounds.begin(), grounds.end(), [](std::uint32_t a, std::uint32_t b) {
    return luminance(a) < luminance(b);
  });
  return darkest == grounds.end() ? kWhite : withContrast(dark, *darkest, ratio);
}

}  // namespace vc
