#pragma once
// What every painting front-end draws alike around the scene: the stage's colours, the house
// adverts' colours and places, and the guards that keep a wild rectangle off the screen.

#include <algorithm>
#include <cmath>

#include "host/core/geometry.h"
#include "host/core/viewport.h"
#include "host/services/ads.h"

namespace host::draw {

// The stage: deep blue, lighter at the top where the studio lights are.
inline constexpr Color kStageTop{0.05f, 0.10f, 0.36f, 1};
inline constexpr Color kStageBottom{0.01f, 0.02f, 0.10f, 1};
inline constexpr Color kAdPaper{0.97f, 0.96f, 0.90f, 1};
inline constexpr Color kAdInk{0.05f, 0.09f, 0.32f, 1};
inline constexpr Color kAdGold{1.0f, 0.78f, 0.18f, 1};
inline constexpr Color kCover{0.09f, 0.04f, 0.26f, 1};  // behind an interstitial
inline constexpr float kMaxRadius = 18;                 // of rounded corners, dp

// Where the interstitial's close control sits on the canvas: the top-right corner.
inline Rect interstitial_close(const Viewport& v) {
  return {v.width - 88, 16, 72, 72};
}

// Where a banner of the given size (in dp) sits on the canvas: the top centre.
inline Rect banner_rect(AdSize size, const Viewport& v) {
  const auto w = static_cast<float>(size.width), h = static_cast<float>(size.height);
  return {(v.width - w) / 2, 0, w, h};
}

// Whether a rectangle can be drawn: a scene that animates a size to infinity or NaN draws
// nothing there, rather than turning it into pixels it cannot be.
inline bool drawable(Rect r) {
  constexpr float kFar = 1e6f;
  for (float v : {r.x, r.y, r.w, r.h}) {
    if (!(std::abs(v) < kFar)) return false;
  }
  return true;
}

// 0 for NaN and below, capped far above any screen.
inline int whole_pixels(float v) {
  if (!(v > 0)) return 0;
  return static_cast<int>(std::min(v, 1e6f));
}

}  // namespace host::draw
