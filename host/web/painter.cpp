#include "host/web/painter.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "host/draw/pixel_fit.h"
#include "host/draw/shapes.h"
#include "host/web/canvas.h"

namespace host::web {

namespace {

constexpr int kMinTextSize = 6, kMaxTextSize = 400;  // pixel sizes, as the window's fonts
constexpr long kKeepFrames = 300;                    // about five seconds undrawn

}  // namespace

void Painter::begin_frame(const Viewport& viewport, int width, int height) {
  width_ = width;
  height_ = height;
  viewport_ = viewport;
  view_ = draw::View::of(static_cast<float>(width), viewport);
  parts_.clear();
  part_.reset();
  canvas::begin_frame(width, height, true);
}

bool Painter::begin_parts(const Viewport& viewport, int width, int height,
                          const std::vector<Rect>& areas) {
  if (width != width_ || height != height_ || !(viewport == viewport_)) return false;
  parts_.clear();
  next_part_ = 0;
  for (const Rect& area : areas) {
    const Rect r = view_.to_window(area);
    if (!drawable(r)) {
      parts_.clear();
      return false;
    }
    // Whole pixels and one more each side: edges are drawn antialiased into their neighbours.
    const float x0 = std::clamp(std::floor(r.x) - 1, 0.0f, static_cast<float>(width));
    const float y0 = std::clamp(std::floor(r.y) - 1, 0.0f, static_cast<float>(height));
    const float x1 = std::clamp(std::ceil(r.x + r.w) + 1, x0, static_cast<float>(width));
    const float y1 = std::clamp(std::ceil(r.y + r.h) + 1, y0, static_cast<float>(height));
    if (x1 > x0 && y1 > y0) parts_.push_back({x0, y0, x1 - x0, y1 - y0});
  }
  if (parts_.empty()) return false;
  // Overlapping parts become their bounds, so that no pixel is painted twice.
  for (bool merged = true; merged;) {
    merged = false;
    for (std::size_t i = 0; i < parts_.size() && !merged; ++i) {
      for (std::size_t j = i + 1; j < parts_.size() && !merged; ++j) {
        Rect& a = parts_[i];
        const Rect& b = parts_[j];
        if (a.x >= b.x + b.w || b.x >= a.x + a.w || a.y >= b.y + b.h || b.y >= a.y + a.h) continue;
        const float x1 = std::max(a.x + a.w, b.x + b.w), y1 = std::max(a.y + a.h, b.y + b.h);
        a.x = std::min(a.x, b.x);
        a.y = std::min(a.y, b.y);
        a.w = x1 - a.x;
        a.h = y1 - a.y;
        parts_.erase(parts_.begin() + static_cast<std::ptrdiff_t>(j));
        merged = true;
      }
    }
  }
  canvas::begin_frame(width, height, false);
  return true;
}

bool Painter::next_part() {
  // One rectangle at a time: a clip of several is a shape, and the browser antialiases edges
  // drawn inside a shaped clip otherwise than on the open canvas.
  if (part_) canvas::end_clip();
  part_.reset();
  if (next_part_ == parts_.size()) return false;
  part_ = parts_[next_part_++];
  canvas::clip_to(*part_);
  return true;
}

bool Painter::outside_part(Rect r) const {
  if (!part_) return false;
  const Rect& p = *part_;
  return !(r.x - 1 < p.x + p.w && p.x < r.x + r.w + 1 && r.y - 1 < p.y + p.h &&
           p.y < r.y + r.h + 1);
}

void Painter::draw_stage() {
  const Rect whole{0, 0, static_cast<float>(width_), static_cast<float>(height_)};
  canvas::vertical_gradient(whole, rgba(kStageTop), rgba(kStageBottom), part_.value_or(whole));
}

void Painter::draw_scene(Engine& engine) {
  paint_scene(
      engine, [this] { draw_stage(); },
      [this](const Image& image, Rect world, float scale) { draw_image(image, world, scale); },
      [this](Rect world, float scale, const TextLook& look) { draw_text(world, scale, look); });
}

void Painter::draw_image(const Image& image, Rect world, float scale) {
  const Rect r = view_.to_window(world);
  if (outside_part(r)) return;
  const draw::ImageOutline o = draw::image_outline(image, r, scale, view_.scale);
  if (!o.filled.empty()) {
    canvas::fill_polygon(o.filled.data(), static_cast<int>(o.filled.size()), rgba(image.color()));
  }
  if (!o.outer.empty()) {
    canvas::fill_ring(o.outer.data(), o.inner.data(), static_cast<int>(o.outer.size()),
                      rgba(image.outline()));
  }
}

void Painter::draw_box(Rect canvas_rect, Shape shape, Color color, Color outline,
                       float outline_width) {
  Image look;
  dress_box(look, shape, color, outline, outline_width);
  draw_image(look, canvas_rect, 1);
}

const Painter::Laid& Painter::lay_out(const LayoutKey& key) {
  auto it = layouts_.find(key);
  if (it == layouts_.end()) {
    ++layouts_made_;
    Laid laid;
    laid.fit = draw::fit_pixels(
        {key.text, key.size, key.min_size, kMinTextSize, kMaxTextSize, key.wrap, key.box_w,
         key.box_h},
        [&](int size) {
          const canvas::FontMetrics m = canvas::font_metrics(size, key.bold);
          const int height = static_cast<int>(std::ceil(m.height));
          return draw::FaceMetrics{height, height};
        },
        [&](int size) -> TextWidth {
          // Wrapping measures the same growing prefixes again for each word it adds, and each
          // measure is a crossing into the browser: each piece is measured once per size. A
          // label has a few dozen pieces at most; a list of them is less code than a hash
          // table, code the page compiles in its first frame.
          return [size, bold = key.bold, known = std::vector<std::pair<std::string, float>>()](
                     std::string_view piece) mutable {
            for (const auto& [text, width] : known) {
              if (text == piece) return width;
            }
            const float width = canvas::text_width(piece, size, bold);
            known.emplace_back(piece, width);
            return width;
          };
        });
    const canvas::FontMetrics m = canvas::font_metrics(laid.fit.size, key.bold);
    laid.ascent = m.ascent;
    laid.skip = std::ceil(m.height);
    it = layouts_.emplace(key, std::move(laid)).first;
  }
  it->second.last_used = frame_;
  return it->second;
}

void Painter::draw_text(Rect world, float scale, const TextLook& t) {
  const Rect r = view_.to_window(world);
  if (t.text.empty() || t.color.a <= 0 || !(scale > 0) || !drawable(r)) return;
  // Laid out at the object's own size; a pulsing scale draws the same lines scaled.
  const float s = view_.scale;
  const float smallest = t.min_size > 0 && t.min_size < t.size ? t.min_size : t.size;
  const Laid& laid =
      lay_out({std::string(t.text), whole_pixels(std::round(t.size * s)),
               whole_pixels(std::round(smallest * s)), t.bold, t.wrap,
               whole_pixels(world.w / scale * s), whole_pixels(world.h / scale * s)});
  const draw::Fitted& f = laid.fit;
  const auto w = static_cast<float>(f.w) * scale, h = static_cast<float>(f.h) * scale;
  float x = r.x + (r.w - w) / 2;
  if (t.align == Align::Left) x = r.x;
  if (t.align == Align::Right) x = r.x + r.w - w;
  const float y = r.y + (r.h - h) / 2;
  // The laid-out block and a margin round it: glyphs reach past their advance and line.
  const float margin = static_cast<float>(f.size) * scale / 2 + 1;
  if (outside_part({x - margin, y - margin, w + 2 * margin, h + 2 * margin})) return;
  const Rgba ink = rgba(t.color);
  for (std::size_t i = 0; i < f.lines.size(); ++i) {
    if (f.lines[i].empty()) continue;
    int dx = 0;
    if (t.align == Align::Center) dx = (f.w - f.widths[i]) / 2;
    if (t.align == Align::Right) dx = f.w - f.widths[i];
    const float top = y + static_cast<float>(i) * laid.skip * scale;
    canvas::fill_text(f.lines[i], {x + static_cast<float>(dx) * scale, top + laid.ascent * scale},
                      static_cast<float>(f.size), t.bold, ink, scale);
  }
}

void Painter::draw_chrome(const std::vector<ChromeItem>& items) {
  paint_chrome(
      items,
      [this](Rect r, Shape shape, Color fill, Color outline, float width) {
        draw_box(r, shape, fill, outline, width);
      },
      [this](Rect world, float scale, const TextLook& look) { draw_text(world, scale, look); });
}

void Painter::draw_banner(const BannerView& banner, std::string_view house_text) {
  draw_chrome(banner_chrome(banner.size(), house_text, viewport_));
}

void Painter::draw_interstitial(std::string_view house_text) {
  // An advert covers the whole screen, like an activity on top of the game.
  canvas::fill_rect({0, 0, static_cast<float>(width_), static_cast<float>(height_)}, rgba(kCover));
  draw_chrome(interstitial_chrome(house_text, viewport_));
}

void Painter::end_frame() {
  if (part_) canvas::end_clip();
  part_.reset();
  parts_.clear();
  ++frame_;
  std::erase_if(layouts_,
                [&](const auto& entry) { return frame_ - entry.second.last_used > kKeepFrames; });
}

}  // namespace host::web
