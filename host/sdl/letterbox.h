#pragma once
// The design canvas fitted into a window: scaled evenly, centred, with bars on the two sides
// that are left over. No SDL here, so input mapping can be checked without a display.

#include <algorithm>

#include "host/geometry.h"

namespace host::sdl {

struct Letterbox {
  float scale = 1;
  Vec2 origin;  // where the canvas's top-left corner lands in the window

  static Letterbox fit(float window_w, float window_h) {
    float s = std::min(window_w / kCanvasWidth, window_h / kCanvasHeight);
    if (!(s > 0)) s = 1;  // a minimised window reports 0x0
    return {s, {(window_w - kCanvasWidth * s) / 2, (window_h - kCanvasHeight * s) / 2}};
  }

  Vec2 to_window(Vec2 canvas) const {
    return {origin.x + canvas.x * scale, origin.y + canvas.y * scale};
  }
  Rect to_window(Rect canvas) const {
    Vec2 p = to_window(Vec2{canvas.x, canvas.y});
    return {p.x, p.y, canvas.w * scale, canvas.h * scale};
  }
  Vec2 to_canvas(Vec2 window) const {
    return {(window.x - origin.x) / scale, (window.y - origin.y) / scale};
  }
};

}  // namespace host::sdl
