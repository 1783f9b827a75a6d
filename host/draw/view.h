#pragma once
// The canvas in the window: the engine's viewport is the window's size in dp, so the canvas
// fills the window exactly and one scale turns dp into window pixels. No SDL here, so input
// mapping can be checked without a display.

#include "host/core/geometry.h"
#include "host/core/viewport.h"

namespace host::draw {

struct View {
  float scale = 1;  // window pixels (or points, for events) per dp

  static View of(float window_w, const Viewport& viewport) {
    const float s = viewport.width > 0 ? window_w / viewport.width : 1;
    return {s > 0 ? s : 1};  // a minimised window reports 0x0
  }

  Vec2 to_window(Vec2 canvas) const { return {canvas.x * scale, canvas.y * scale}; }
  Rect to_window(Rect canvas) const {
    return {canvas.x * scale, canvas.y * scale, canvas.w * scale, canvas.h * scale};
  }
  Vec2 to_canvas(Vec2 window) const { return {window.x / scale, window.y / scale}; }
};

}  // namespace host::draw
