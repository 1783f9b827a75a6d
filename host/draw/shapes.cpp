#include "host/draw/shapes.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <utility>

#include "host/draw/chrome.h"

namespace host::draw {

namespace {

constexpr int kCornerSteps = 6;  // segments in a quarter circle: round enough at 720p

Polygon rounded(Rect r, float max_radius) {
  // Under half the short side, so that straight edges keep a length and inset() stays defined.
  const float radius = std::min(0.25f * std::min(r.w, r.h), max_radius);
  const Vec2 centres[4] = {{r.x + r.w - radius, r.y + radius},
                           {r.x + r.w - radius, r.y + r.h - radius},
                           {r.x + radius, r.y + r.h - radius},
                           {r.x + radius, r.y + radius}};
  Polygon p;
  p.reserve(4 * (kCornerSteps + 1));
  for (int corner = 0; corner < 4; ++corner) {
    // Clockwise on screen: top-right corner sweeps from straight up to straight right.
    const float start = -std::numbers::pi_v<float> / 2 + corner * std::numbers::pi_v<float> / 2;
    for (int i = 0; i <= kCornerSteps; ++i) {
      const float a = start + (std::numbers::pi_v<float> / 2) * i / kCornerSteps;
      p.push_back(
          {centres[corner].x + radius * std::cos(a), centres[corner].y + radius * std::sin(a)});
    }
  }
  return p;
}

Polygon hexagon(Rect r) {
  // The quiz box: flat top and bottom, pointed ends.
  const float point = std::min(0.35f * r.h, 0.25f * r.w);
  const float mid = r.y + r.h / 2;
  return {{r.x + point, r.y},       {r.x + r.w - point, r.y},
          {r.x + r.w, mid},         {r.x + r.w - point, r.y + r.h},
          {r.x + point, r.y + r.h}, {r.x, mid}};
}

Vec2 inward_normal(Vec2 a, Vec2 b) {
  const float dx = b.x - a.x, dy = b.y - a.y;
  const float len = std::hypot(dx, dy);
  if (len == 0) return {0, 0};
  return {-dy / len, dx / len};
}

// The part of p where inside(v) >= 0, for an inside() that is linear in v (a half-plane).
template <class Inside>
Polygon clip(const Polygon& p, Inside inside) {
  Polygon out;
  for (std::size_t i = 0; i < p.size(); ++i) {
    const Vec2 a = p[i], b = p[(i + 1) % p.size()];
    const float da = inside(a), db = inside(b);
    if (da >= 0) out.push_back(a);
    if ((da >= 0) != (db >= 0)) {
      const float t = da / (da - db);
      out.push_back({a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t});
    }
  }
  return out;
}

}  // namespace

Polygon shape_polygon(Shape shape, Rect r, float max_radius) {
  if (!(r.w > 0) || !(r.h > 0)) return {};
  switch (shape) {
    case Shape::Rounded:
      return rounded(r, max_radius);
    case Shape::Hexagon:
      return hexagon(r);
    case Shape::Triangle:
      return {{r.x + r.w, r.y}, {r.x + r.w, r.y + r.h}, {r.x, r.y + r.h / 2}};
    case Shape::Slash: {
      const float t = 0.2f * r.w;
      return {{r.x, r.y}, {r.x + t, r.y}, {r.x + r.w, r.y + r.h}, {r.x + r.w - t, r.y + r.h}};
    }
    case Shape::Rectangle:
      break;
  }
  return {{r.x, r.y}, {r.x + r.w, r.y}, {r.x + r.w, r.y + r.h}, {r.x, r.y + r.h}};
}

Polygon inset(const Polygon& p, float d) {
  const std::size_t n = p.size();
  Polygon out(n);
  for (std::size_t i = 0; i < n; ++i) {
    const Vec2 prev = p[(i + n - 1) % n], here = p[i], next = p[(i + 1) % n];
    const Vec2 n1 = inward_normal(prev, here), n2 = inward_normal(here, next);
    // The corner moves along the bisector far enough that both edges move by d (a miter).
    const float k = d / (1 + n1.x * n2.x + n1.y * n2.y);
    out[i] = {here.x + (n1.x + n2.x) * k, here.y + (n1.y + n2.y) * k};
  }
  return out;
}

Polygon clip_to_fill(const Polygon& p, Rect r, FillDirection direction, float fill) {
  if (direction == FillDirection::None || fill >= 1) return p;
  if (fill <= 0) return {};
  if (direction == FillDirection::Horizontal) {
    const float edge = r.x + fill * r.w;
    return clip(p, [edge](Vec2 v) { return edge - v.x; });
  }
  const float edge = r.y + (1 - fill) * r.h;
  return clip(p, [edge](Vec2 v) { return v.y - edge; });
}

namespace {

// Where a convex polygon has two opposite flat sides along `axis` (0: flat top and bottom,
// 1: flat left and right), the span across them that both cover, in whole pixels.
struct Span {
  float from, to;
  int lo, hi;  // the extent along the flat sides, in whole pixels
};
std::optional<Span> flat_span(const Polygon& p, int axis) {
  auto along = [axis](Vec2 v) { return axis == 0 ? v.x : v.y; };
  auto across = [axis](Vec2 v) { return axis == 0 ? v.y : v.x; };
  float lo = across(p[0]), hi = across(p[0]);
  for (Vec2 v : p) {
    lo = std::min(lo, across(v));
    hi = std::max(hi, across(v));
  }
  constexpr float kFlat = 0.01f;
  float lo_from = 1e9f, lo_to = -1e9f, hi_from = 1e9f, hi_to = -1e9f;
  for (Vec2 v : p) {
    if (across(v) - lo < kFlat)
      lo_from = std::min(lo_from, along(v)), lo_to = std::max(lo_to, along(v));
    if (hi - across(v) < kFlat)
      hi_from = std::min(hi_from, along(v)), hi_to = std::max(hi_to, along(v));
  }
  // Whole pixels, so that the pieces meet the rectangle without a gap or a doubled line.
  const float from = std::ceil(std::max(lo_from, hi_from));
  const float to = std::floor(std::min(lo_to, hi_to));
  const int a = static_cast<int>(std::lround(lo)), b = static_cast<int>(std::lround(hi));
  if (to - from < 1 || b <= a) return std::nullopt;
  return Span{from, to, a, b};
}

}  // namespace

Cut cut_into_rects(const Polygon& p) {
  Cut cut;
  if (p.size() < 3) return cut;
  auto keep = [&cut](Polygon piece) {
    if (piece.size() >= 3) cut.pieces.push_back(std::move(piece));
  };
  const auto middle = flat_span(p, 0);
  if (!middle) {
    keep(p);
    return cut;
  }
  const float left = middle->from, right = middle->to;
  cut.rects.push_back({static_cast<int>(left), middle->lo, static_cast<int>(right - left),
                       middle->hi - middle->lo});
  // The ends: a rounded box's ends are straight between their corners, a pointed box's are not.
  for (Polygon end : {clip(p, [left](Vec2 v) { return left - v.x; }),
                      clip(p, [right](Vec2 v) { return v.x - right; })}) {
    const auto side = end.size() >= 3 ? flat_span(end, 1) : std::nullopt;
    if (!side) {
      keep(std::move(end));
      continue;
    }
    const float top = side->from, bottom = side->to;
    cut.rects.push_back(
        {side->lo, static_cast<int>(top), side->hi - side->lo, static_cast<int>(bottom - top)});
    keep(clip(end, [top](Vec2 v) { return top - v.y; }));
    keep(clip(end, [bottom](Vec2 v) { return v.y - bottom; }));
  }
  return cut;
}

float area(const Polygon& p) {
  float twice = 0;
  for (std::size_t i = 0; i < p.size(); ++i) {
    const Vec2 a = p[i], b = p[(i + 1) % p.size()];
    twice += a.x * b.y - b.x * a.y;
  }
  return std::abs(twice) / 2;
}

ImageOutline image_outline(const Image& image, Rect r, float scale, float window_scale) {
  ImageOutline out;
  if (!drawable(r) || !(image.outline_width() * scale < 1e6f)) return out;
  Polygon shape = shape_polygon(image.shape(), r, kMaxRadius * scale * window_scale);
  if (shape.empty()) return out;
  const float limit = 0.45f * std::min(r.w, r.h);  // an outline never eats the whole shape
  const float width = std::min(image.outline_width() * scale * window_scale, limit);
  const bool framed = image.outline().a > 0 && width > 0;
  Polygon body = framed ? inset(shape, width) : shape;
  if (image.color().a > 0) out.filled = clip_to_fill(body, r, image.fill_direction(), image.fill());
  if (framed) {
    out.outer = std::move(shape);
    out.inner = std::move(body);
  }
  return out;
}

}  // namespace host::draw
