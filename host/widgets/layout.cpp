/*
 * Divides canvas areas into rows or columns, puts objects at the resulting rectangles, and picks
 * which arrangement applies to the current viewport. rows() and columns() share one path: split()
 * sizes the pieces, then the spare length widens the gaps. Layout keeps an ordered list of rules,
 * each a test and a placing function, and apply() runs the first that suits. A separate helper
 * measures the contrast between two colours.
 */
#include "host/widgets/layout.h"

#include <algorithm>
#include <cmath>

#include "host/core/engine.h"
#include "host/core/object.h"

namespace host {

namespace layout {

// Minimums are met first, then the rest is shared by weight up to each maximum. With length 300,
// no gap, no minimums and equal weights, a first piece capped at 50 leaves 50 after round one, so
// the result is 50, 125, 125.
std::vector<float> split(float length, float gap, const std::vector<Span>& spans) {
  const std::size_t n = spans.size();
  std::vector<float> sizes(n, 0);
  if (n == 0) return sizes;
  const float free = std::max(0.0f, length - gap * static_cast<float>(n - 1));
  float mins = 0;
  for (const auto& s : spans) mins += std::max(0.0f, s.min);
  if (mins >= free) {
    for (std::size_t i = 0; i < n; ++i) {
      // The minimums do not fit, so they shrink in proportion: 60 and 40 in a free length of 50
      // become 30 and 20.
      sizes[i] = mins > 0 ? std::max(0.0f, spans[i].min) * free / mins : 0;
    }
    return sizes;
  }
  for (std::size_t i = 0; i < n; ++i) sizes[i] = std::max(0.0f, spans[i].min);
  // Share out what is left by weight; a piece that reaches its maximum drops out and the rest
  // is shared again among the others.
  float left = free - mins;
  std::vector<bool> open(n);
  for (std::size_t i = 0; i < n; ++i) open[i] = spans[i].weight > 0 && sizes[i] < spans[i].max;
  // A round either hands out all that is left or closes a piece at its maximum, so n rounds are
  // enough.
  for (std::size_t round = 0; round < n && left > 1e-4f; ++round) {
    float weights = 0;
    for (std::size_t i = 0; i < n; ++i) {
      if (open[i]) weights += spans[i].weight;
    }
    if (weights <= 0) break;
    float given = 0;
    for (std::size_t i = 0; i < n; ++i) {
      if (!open[i]) continue;
      const float want = left * spans[i].weight / weights;
      const float take = std::min(want, spans[i].max - sizes[i]);
      sizes[i] += take;
      given += take;
      if (sizes[i] >= spans[i].max) open[i] = false;
    }
    left -= given;
  }
  return sizes;
}

namespace {
// What the pieces leave over when all are at their maximum goes into the gaps between them.
float spread_gap(float length, float gap, const std::vector<float>& sizes) {
  if (sizes.size() < 2) return gap;
  float used = gap * static_cast<float>(sizes.size() - 1);
  for (float s : sizes) used += s;
  // Two pieces of 100 with a gap of 20 in a length of 260 use 220, so the gap grows to 60. A
  // single piece has no gap to widen and stays at the start.
  return used < length ? gap + (length - used) / static_cast<float>(sizes.size() - 1) : gap;
}

// The spans laid one after another along one side of the area, the spare length spread
// between them.
template <class Place>
std::vector<Rect> lay_out(float from, float length, float gap, const std::vector<Span>& spans,
                          Place place) {
  std::vector<Rect> out;
  const auto sizes = split(length, gap, spans);
  const float step = spread_gap(length, gap, sizes);
  float at = from;
  for (float size : sizes) {
    out.push_back(place(at, size));
    at += size + step;
  }
  return out;
}
}  // namespace

std::vector<Rect> rows(Rect area, float gap, const std::vector<Span>& spans) {
  return lay_out(area.y, area.h, gap, spans, [&](float y, float h) {
    return Rect{area.x, y, area.w, h};
  });
}

std::vector<Rect> columns(Rect area, float gap, const std::vector<Span>& spans) {
  return lay_out(area.x, area.w, gap, spans, [&](float x, float w) {
    return Rect{x, area.y, w, area.h};
  });
}

Rect canvas_rect(Object& object) {
  return object.rect().world_rect();
}

// Turns a canvas rectangle into the parent's own units: with the parent at x 50 and scale 2,
// canvas x 150 and width 100 become 50 and 50. The parent must therefore be placed before its
// children.
void place(Object& object, Rect canvas) {
  Vec2 origin{0, 0};
  float scale = 1;
  if (Object* parent = object.parent(); parent != nullptr && parent->has_rect()) {
    const Rect p = parent->rect().world_rect();
    origin = {p.x, p.y};
    scale = parent->rect().world_scale();
  }
  if (!(scale > 0)) return;  // a parent scaled away shows nothing of its children anyway
  auto& rect = object.rect();
  rect.set_position({(canvas.x - origin.x) / scale, (canvas.y - origin.y) / scale});
  rect.set_size({canvas.w / scale, canvas.h / scale});
}

}  // namespace layout

void Layout::add(std::string name, Suits suits, Place place) {
  rules_.push_back({std::move(name), std::move(suits), std::move(place)});
}

void Layout::apply() {
  const Viewport& viewport = engine().viewport();
  // Order matters: a rule without a test suits every viewport, so rules added after it are not
  // reached. If none suits, nothing moves and applied_ keeps its value.
  for (const auto& r : rules_) {
    if (r.suits && !r.suits(viewport)) continue;
    applied_ = r.name;
    r.place(viewport);
    return;
  }
}

}  // namespace host

namespace host {

namespace {
// Relative luminance of an sRGB colour: channels are made linear before weighting, and alpha is
// ignored.
float luminance(Color c) {
  auto linear = [](float v) {
    return v <= 0.04045f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f);
  };
  return 0.2126f * linear(c.r) + 0.7152f * linear(c.g) + 0.0722f * linear(c.b);
}
}  // namespace

float contrast_ratio(Color a, Color b) {
  const float la = luminance(a), lb = luminance(b);
  // The lighter colour goes on top, so argument order does not matter: equal colours give 1, black
  // and white 1.05 / 0.05 = 21.
  return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

}  // namespace host
