#include "host/web/canvas.h"

#include <emscripten/emscripten.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <utility>

namespace {

// clang-format off
// The game's own font, shipped with the page; the generic family only until it has loaded.
EM_JS(void, js_set_font, (double pixels, int bold),
      { Module.ctx2d.font = (bold ? "bold " : "") + pixels + "px \"Yarisma Sans\", sans-serif"; });

EM_JS(void, js_set_fill, (int r, int g, int b, int a),
      { Module.ctx2d.fillStyle = "rgba(" + r + "," + g + "," + b + "," + (a / 255) + ")"; });

EM_JS(void, js_begin_frame, (int width, int height, int clear), {
  const canvas = Module.ctx2d.canvas;
  if (canvas.width !== width) canvas.width = width;
  if (canvas.height !== height) canvas.height = height;
  if (clear) Module.ctx2d.clearRect(0, 0, width, height);
});

EM_JS(void, js_clip, (double x, double y, double w, double h), {
  const ctx = Module.ctx2d;
  ctx.save();
  ctx.beginPath();
  ctx.rect(x, y, w, h);
  ctx.clip();
});

EM_JS(void, js_end_clip, (), { Module.ctx2d.restore(); });

EM_JS(void, js_fill_rect, (double x, double y, double w, double h),
      { Module.ctx2d.fillRect(x, y, w, h); });

EM_JS(void, js_path, (const float* points, int count), {
  const ctx = Module.ctx2d;
  const at = points >> 2;
  ctx.moveTo(HEAPF32[at], HEAPF32[at + 1]);
  for (let i = 1; i < count; ++i) ctx.lineTo(HEAPF32[at + 2 * i], HEAPF32[at + 2 * i + 1]);
  ctx.closePath();
});

EM_JS(void, js_begin_path, (), { Module.ctx2d.beginPath(); });
EM_JS(void, js_fill, (int even_odd), { Module.ctx2d.fill(even_odd ? "evenodd" : "nonzero"); });

// The stage's gradient is the same frame after frame: it is made once for its place and colours.
EM_JS(void, js_gradient,
      (double y, double h, int r0, int g0, int b0, int r1, int g1, int b1, double ax, double ay,
       double aw, double ah), {
        const ctx = Module.ctx2d;
        const key = [y, h, r0, g0, b0, r1, g1, b1].join();
        let made = Module.gradientMade;
        if (!made || made.key !== key || made.ctx !== ctx) {
          const gradient = ctx.createLinearGradient(0, y, 0, y + h);
          gradient.addColorStop(0, "rgb(" + r0 + "," + g0 + "," + b0 + ")");
          gradient.addColorStop(1, "rgb(" + r1 + "," + g1 + "," + b1 + ")");
          made = Module.gradientMade = {key: key, ctx: ctx, gradient: gradient};
        }
        ctx.fillStyle = made.gradient;
        ctx.fillRect(ax, ay, aw, ah);
      });

EM_JS(void, js_font_metrics, (float* ascent, float* height), {
  const m = Module.ctx2d.measureText("Hg");
  HEAPF32[ascent >> 2] = m.fontBoundingBoxAscent;
  HEAPF32[height >> 2] = m.fontBoundingBoxAscent + m.fontBoundingBoxDescent;
});

EM_JS(double, js_text_width, (const char* text, int length),
      { return Module.ctx2d.measureText(UTF8ToString(text, length)).width; });

EM_JS(void, js_fill_text, (const char* text, int length, double x, double y),
      { Module.ctx2d.fillText(UTF8ToString(text, length), x, y); });

EM_JS(void, js_fill_text_scaled, (const char* text, int length, double x, double y, double scale), {
  const ctx = Module.ctx2d;
  ctx.setTransform(scale, 0, 0, scale, x, y);
  ctx.fillText(UTF8ToString(text, length), 0, 0);
  ctx.setTransform(1, 0, 0, 1, 0, 0);
});

// clang-format on

// Setting the context's font parses it each time; a measure of many pieces keeps one font. A
// resized canvas resets the context, so each frame starts from no font known.
struct Font {
  double pixels = -1;
  int bold = -1;
} current_font;

void set_font(double pixels, bool bold) {
  if (current_font.pixels == pixels && current_font.bold == static_cast<int>(bold)) return;
  current_font = {pixels, bold ? 1 : 0};
  js_set_font(pixels, bold ? 1 : 0);
}

// The same for the fill: set only when it changes, unknown again after a clip or a gradient.
struct Fill {
  bool known = false;
  host::web::Rgba color;
} current_fill;

void set_fill(host::web::Rgba c) {
  const host::web::Rgba& k = current_fill.color;
  if (current_fill.known && k.r == c.r && k.g == c.g && k.b == c.b && k.a == c.a) return;
  current_fill = {true, c};
  js_set_fill(c.r, c.g, c.b, c.a);
}

// Canvas paths take flat pairs of floats; Vec2 is exactly that.
static_assert(sizeof(host::Vec2) == 2 * sizeof(float));
const float* flat(const host::Vec2* points) {
  return &points->x;
}

}  // namespace

namespace host::web {

Rgba rgba(Color c) {
  auto channel = [](float v) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255));
  };
  return {channel(c.r), channel(c.g), channel(c.b), channel(c.a)};
}

namespace canvas {

void begin_frame(int width, int height, bool clear) {
  current_font = {};
  current_fill = {};
  js_begin_frame(width, height, clear ? 1 : 0);
}

void clip_to(Rect r) {
  js_clip(r.x, r.y, r.w, r.h);
}

void end_clip() {
  js_end_clip();
  // The context's font and fill are the ones from before the clip again.
  current_font = {};
  current_fill = {};
}

void fill_rect(Rect r, Rgba color) {
  set_fill(color);
  js_fill_rect(r.x, r.y, r.w, r.h);
}

void fill_polygon(const Vec2* points, int count, Rgba color) {
  if (count < 3) return;
  set_fill(color);
  js_begin_path();
  js_path(flat(points), count);
  js_fill(0);
}

void fill_ring(const Vec2* outer, const Vec2* inner, int count, Rgba color) {
  if (count < 3) return;
  set_fill(color);
  js_begin_path();
  js_path(flat(outer), count);
  js_path(flat(inner), count);
  js_fill(1);
}

void vertical_gradient(Rect r, Rgba top, Rgba bottom, Rect area) {
  current_fill = {};
  js_gradient(r.y, r.h, top.r, top.g, top.b, bottom.r, bottom.g, bottom.b, area.x, area.y, area.w,
              area.h);
}

FontMetrics font_metrics(int pixels, bool bold) {
  // The page draws once its fonts have arrived, and laid-out texts are kept as long as they
  // show, so a size's metrics are asked of the browser once.
  static std::map<std::pair<int, bool>, FontMetrics> known;
  const auto [at, added] = known.try_emplace({pixels, bold});
  if (added) {
    set_font(pixels, bold);
    js_font_metrics(&at->second.ascent, &at->second.height);
  }
  return at->second;
}

float text_width(std::string_view utf8, int pixels, bool bold) {
  set_font(pixels, bold);
  return static_cast<float>(js_text_width(utf8.data(), static_cast<int>(utf8.size())));
}

void fill_text(std::string_view utf8, Vec2 baseline_start, float pixels, bool bold, Rgba color,
               float scale) {
  set_font(pixels, bold);
  set_fill(color);
  if (scale == 1) {
    js_fill_text(utf8.data(), static_cast<int>(utf8.size()), baseline_start.x, baseline_start.y);
  } else {
    js_fill_text_scaled(utf8.data(), static_cast<int>(utf8.size()), baseline_start.x,
                        baseline_start.y, scale);
  }
}

}  // namespace canvas
}  // namespace host::web
