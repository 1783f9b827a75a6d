#pragma once
// Plain values shared by widgets and front-ends.

namespace host {

struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  friend bool operator==(const Color&, const Color&) = default;
};

namespace colors {
inline constexpr Color green{0, 1, 0, 1};
inline constexpr Color red{1, 0, 0, 1};
inline constexpr Color grey{0.5f, 0.5f, 0.5f, 1};
inline constexpr Color white{1, 1, 1, 1};
inline constexpr Color black{0, 0, 0, 1};
inline constexpr Color clear{0, 0, 0, 0};
}  // namespace colors

// `above` laid on `below` by its opacity; the result is opaque.
inline Color over(Color below, Color above) {
  const float a = above.a < 0 ? 0 : (above.a > 1 ? 1 : above.a);
  auto mix = [a](float b, float t) { return b + (t - b) * a; };
  return {mix(below.r, above.r), mix(below.g, above.g), mix(below.b, above.b), 1};
}

// How far apart two opaque colours are to the eye, 1 to 21 (WCAG's contrast ratio); text wants
// 4.5 or more against what is behind it.
float contrast_ratio(Color a, Color b);

struct Vec2 {
  float x = 0, y = 0;
  friend bool operator==(const Vec2&, const Vec2&) = default;
};

// A rectangle on the canvas, in dp (see host/core/viewport.h); y grows downwards.
struct Rect {
  float x = 0, y = 0, w = 0, h = 0;
  bool contains(Vec2 p) const { return p.x >= x && p.y >= y && p.x < x + w && p.y < y + h; }
  friend bool operator==(const Rect&, const Rect&) = default;
};

// The canvas before a front-end has told the engine its screen, and of fixed-size scenes.
inline constexpr float kCanvasWidth = 1280;
inline constexpr float kCanvasHeight = 720;

}  // namespace host
