/*
 * Turns float colours into terminal colour numbers and picks a readable pair for each cell. In 256
 * colours a candidate from the colour cube competes with one from the grey ramp, and both are
 * turned back into colours to measure which is closer; in eight, a fixed table is searched. The
 * pair functions then replace the text colour if it landed on the background's number.
 */
#include "host/terminal/palette.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace host::terminal {

namespace {

constexpr std::array<int, 6> kCubeLevels{0, 95, 135, 175, 215, 255};

// clang-format off
constexpr std::array<Color, 8> kBasic{{
    {0, 0, 0, 1}, {0.5f, 0, 0, 1}, {0, 0.5f, 0, 1}, {0.5f, 0.5f, 0, 1},
    {0, 0, 0.5f, 1}, {0.5f, 0, 0.5f, 1}, {0, 0.5f, 0.5f, 1}, {0.75f, 0.75f, 0.75f, 1}}};
// clang-format on
constexpr int kBlack8 = 0, kWhite8 = 7;
constexpr int kBlack256 = 16, kWhite256 = 231;

float distance2(Color a, Color b) {
  const float r = a.r - b.r, g = a.g - b.g, bl = a.b - b.b;
  return r * r + g * g + bl * bl;
}

float clamp01(float v) {
  // NaN fails v == v and becomes 0, so later rounding and comparisons get a real number.
  return std::clamp(v == v ? v : 0.0f, 0.0f, 1.0f);
}

int nearest_level(float v) {
  const float x = clamp01(v) * 255;
  int best = 0;
  for (int i = 1; i < 6; ++i) {
    if (std::abs(static_cast<float>(kCubeLevels[static_cast<std::size_t>(i)]) - x) <
        std::abs(static_cast<float>(kCubeLevels[static_cast<std::size_t>(best)]) - x)) {
      best = i;
    }
  }
  return best;
}

}  // namespace

float luminance(Color c) {
  return 0.2126f * clamp01(c.r) + 0.7152f * clamp01(c.g) + 0.0722f * clamp01(c.b);
}

Color xterm_256(int index) {
  if (index >= 232) {
    const float v = static_cast<float>(8 + 10 * (index - 232)) / 255;
    return {v, v, v, 1};
  }
  // Indices below 16 read as cube black instead of giving a negative table index.
  const int i = std::max(index - 16, 0);
  auto level = [](int n) {
    return static_cast<float>(kCubeLevels[static_cast<std::size_t>(n)]) / 255;
  };
  return {level(i / 36), level(i / 6 % 6), level(i % 6), 1};
}

int nearest_256(Color c) {
  // Per channel the nearest cube level gives the nearest cube colour; the grey ramp may beat it.
  const int cube = 16 + 36 * nearest_level(c.r) + 6 * nearest_level(c.g) + nearest_level(c.b);
  const float mean = (clamp01(c.r) + clamp01(c.g) + clamp01(c.b)) / 3 * 255;
  // A grey of 128 gives step 12, index 244, exactly 128, beating the cube's 135. The clamp keeps
  // black and white on the ramp.
  const int step = std::clamp(static_cast<int>(std::lround((mean - 8) / 10)), 0, 23);
  const int grey = 232 + step;
  return distance2(c, xterm_256(grey)) < distance2(c, xterm_256(cube)) ? grey : cube;
}

int nearest_8(Color c) {
  int best = 0;
  for (int i = 1; i < 8; ++i) {
    if (distance2(c, kBasic[static_cast<std::size_t>(i)]) <
        distance2(c, kBasic[static_cast<std::size_t>(best)])) {
      best = i;
    }
  }
  return best;
}

CellColors cell_colors_256(Color fg, Color bg) {
  CellColors out{nearest_256(fg), nearest_256(bg)};
  if (out.fg == out.bg) out.fg = luminance(bg) > 0.5f ? kBlack256 : kWhite256;
  return out;
}

CellColors cell_colors_8(Color fg, Color bg) {
  CellColors out{nearest_8(fg), nearest_8(bg)};
  // Judged by the colour shown, not the one asked for: yellow (about 0.46) and white get black
  // text, cyan (about 0.39) gets white.
  if (out.fg == out.bg)
    out.fg = luminance(kBasic[static_cast<std::size_t>(out.bg)]) > 0.4f ? kBlack8 : kWhite8;
  return out;
}

bool reverse_without_colors(Color bg) {
  return luminance(bg) > 0.25f;
}

}  // namespace host::terminal
