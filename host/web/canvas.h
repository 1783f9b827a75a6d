#pragma once
// The Canvas 2D calls the browser front-end draws with, on the page's canvas (set by
// frontend.js as Module.ctx2d). Coordinates are the canvas's own device pixels.

#include <cstdint>
#include <string_view>

#include "host/core/geometry.h"

namespace host::web {

struct Rgba {
  std::uint8_t r = 0, g = 0, b = 0, a = 255;
};
Rgba rgba(Color c);  // rounded to 8 bits a channel, as the window rounds them

namespace canvas {

// Sizes the backing store when it changed; `clear` starts from black, else the last picture
// stays.
void begin_frame(int width, int height, bool clear);
// Limits drawing to a rectangle of whole pixels until end_clip().
void clip_to(Rect r);
void end_clip();
void fill_rect(Rect r, Rgba color);
void fill_polygon(const Vec2* points, int count, Rgba color);
void fill_ring(const Vec2* outer, const Vec2* inner, int count, Rgba color);  // the band between
// The part `area` of a gradient from `top` at r's top to `bottom` at its bottom.
void vertical_gradient(Rect r, Rgba top, Rgba bottom, Rect area);

struct FontMetrics {
  float ascent = 0, height = 0;  // baseline below the top of a line; one line's height
};
FontMetrics font_metrics(int pixels, bool bold);
float text_width(std::string_view utf8, int pixels, bool bold);
// Scaled about its baseline's start: a pulsing text keeps one font size, whose parsed font and
// shaped glyphs the browser keeps, instead of a new size each frame.
void fill_text(std::string_view utf8, Vec2 baseline_start, float pixels, bool bold, Rgba color,
               float scale = 1);

}  // namespace canvas
}  // namespace host::web
