#include "host/sdl/painter.h"

#include <algorithm>
#include <cmath>

namespace host::sdl {

namespace {

Uint8 channel(float v) {
  return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255));
}

SDL_Color sdl_color(Color c) {
  return {channel(c.r), channel(c.g), channel(c.b), channel(c.a)};
}

using draw::drawable;
using draw::kCover;
using draw::kMaxRadius;
using draw::kStageBottom;
using draw::kStageTop;
using draw::whole_pixels;

}  // namespace

Painter::Painter(SDL_Renderer& renderer, Fonts& fonts)
    : renderer_(renderer), text_(renderer, fonts) {
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(&renderer, &info);
  software_ = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

void Painter::blend(Uint8 alpha) {
  // Opaque fills skip blending where that is faster: in the software renderer. A GPU blends for
  // free, and one blend state there means one shader where a CPU-emulated GPU compiles each.
  const bool opaque = software_ && alpha == 255;
  SDL_SetRenderDrawBlendMode(&renderer_, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
}

void Painter::fill_rect(const SDL_Rect& r) {
  fill_uncovered(r, 0);
}

void Painter::fill_uncovered(const SDL_Rect& r, std::size_t from_cover) {
  if (r.w <= 0 || r.h <= 0) return;
  for (std::size_t k = from_cover; k < covers_.size(); ++k) {
    const Cover& c = covers_[k];
    if (c.drawn_at <= drawing_) continue;  // drawn already, or this is its own fill
    const SDL_Rect& h = c.pixels;
    const int x0 = std::max(r.x, h.x), y0 = std::max(r.y, h.y);
    const int x1 = std::min(r.x + r.w, h.x + h.w), y1 = std::min(r.y + r.h, h.y + h.h);
    if (x0 >= x1 || y0 >= y1) continue;
    // What lies around the hole: above, below, left and right of it.
    fill_uncovered({r.x, r.y, r.w, y0 - r.y}, k + 1);
    fill_uncovered({r.x, y1, r.w, r.y + r.h - y1}, k + 1);
    fill_uncovered({r.x, y0, x0 - r.x, y1 - y0}, k + 1);
    fill_uncovered({x1, y0, r.x + r.w - x1, y1 - y0}, k + 1);
    return;
  }
  fill_runs(r);
}

void Painter::fill_runs(const SDL_Rect& r) {
  // SDL's software fill is fast on runs of whole 64-byte blocks and slow, row by row, on a run
  // that ends in part of one; so the ragged edges go separately.
  constexpr int kBlock = 16;  // pixels of 4 bytes
  const int from = (r.x + kBlock - 1) / kBlock * kBlock, to = (r.x + r.w) / kBlock * kBlock;
  if (!software_ || r.x < 0 || from > to) {
    SDL_RenderFillRect(&renderer_, &r);
    return;
  }
  const SDL_Rect runs[3] = {
      {r.x, r.y, from - r.x, r.h}, {from, r.y, to - from, r.h}, {to, r.y, r.x + r.w - to, r.h}};
  for (const SDL_Rect& run : runs) {
    if (run.w > 0) SDL_RenderFillRect(&renderer_, &run);
  }
}

void Painter::begin_frame(const Viewport& viewport) {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(&renderer_, &w, &h);
  viewport_ = viewport;
  view_ = draw::View::of(static_cast<float>(w), viewport);
}

std::vector<SDL_Rect> Painter::parts_of(const std::vector<Rect>& areas) const {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(&renderer_, &w, &h);
  std::vector<SDL_Rect> parts;
  for (const Rect& area : areas) {
    const Rect r = view_.to_window(area);
    if (!drawable(r)) return {SDL_Rect{0, 0, w, h}};
    // Whole pixels and one more each side: edges are drawn antialiased into their neighbours.
    const int left = std::clamp(static_cast<int>(std::floor(r.x)) - 1, 0, w);
    const int top = std::clamp(static_cast<int>(std::floor(r.y)) - 1, 0, h);
    const int right = std::clamp(static_cast<int>(std::ceil(r.x + r.w)) + 1, left, w);
    const int bottom = std::clamp(static_cast<int>(std::ceil(r.y + r.h)) + 1, top, h);
    if (right > left && bottom > top) parts.push_back({left, top, right - left, bottom - top});
  }
  // Overlapping parts become their bounds, so that no pixel is drawn twice.
  for (bool merged = true; merged;) {
    merged = false;
    for (std::size_t i = 0; i < parts.size() && !merged; ++i) {
      for (std::size_t j = i + 1; j < parts.size() && !merged; ++j) {
        SDL_Rect bounds;
        if (!SDL_HasIntersection(&parts[i], &parts[j])) continue;
        SDL_UnionRect(&parts[i], &parts[j], &bounds);
        parts[i] = bounds;
        parts.erase(parts.begin() + static_cast<std::ptrdiff_t>(j));
        merged = true;
      }
    }
  }
  return parts;
}

void Painter::clip_to(const SDL_Rect& part) {
  SDL_RenderSetClipRect(&renderer_, &part);
  clip_ = part;
}

void Painter::draw_stage() {
  // Bands of solid colour: filled rectangles cost next to nothing on every renderer, where a
  // per-pixel gradient would not, and 45 steps are finer than the colour's own steps.
  constexpr int kBands = 45;
  blend(255);
  const Rect stage = view_.to_window(Rect{0, 0, viewport_.width, viewport_.height});
  const int x0 = static_cast<int>(std::lround(stage.x));
  const int x1 = static_cast<int>(std::lround(stage.x + stage.w));
  for (int i = 0; i < kBands; ++i) {
    const float t = (static_cast<float>(i) + 0.5f) / kBands;
    auto mix = [t](float top, float bottom) { return top + (bottom - top) * t; };
    const SDL_Color c =
        sdl_color(tinted({mix(kStageTop.r, kStageBottom.r), mix(kStageTop.g, kStageBottom.g),
                          mix(kStageTop.b, kStageBottom.b), 1}));
    SDL_SetRenderDrawColor(&renderer_, c.r, c.g, c.b, 255);
    const int y0 = static_cast<int>(std::lround(stage.y + stage.h * i / kBands));
    const int y1 = static_cast<int>(std::lround(stage.y + stage.h * (i + 1) / kBands));
    fill_rect({x0, y0, x1 - x0, y1 - y0});
  }
}

void Painter::end_frame() {
  text_.end_frame(!clip_);
  clip_.reset();
}

void Painter::lost_textures() {
  text_.clear();
}

namespace {

// A translucent rectangle over the whole canvas: the dim behind a modal panel.
bool is_veil(Object& o, const Viewport& v) {
  if (!o.has_rect()) return false;
  auto image = o.get<Image>();
  if (!image || !(image->color().a > 0 && image->color().a < 1)) return false;
  if (image->shape() != Shape::Rectangle) return false;
  if (image->outline().a > 0 && image->outline_width() > 0) return false;
  if (image->fill_direction() != FillDirection::None && image->fill() < 1) return false;
  const Rect r = o.rect().world_rect();
  return r.x <= 0 && r.y <= 0 && r.x + r.w >= v.width && r.y + r.h >= v.height;
}

// The part of the canvas an object's image surely paints opaque, whatever lies below: the body
// of an opaque rectangle, or of a rounded one clear of its corners, inside its frame (a frame's
// triangles may leave a pixel of its edge to what lies below). Empty for anything else.
Rect opaque_part(Object& o) {
  if (!o.has_rect()) return {};
  auto image = o.get<Image>();
  if (!image || image->color().a < 1) return {};
  if (image->fill_direction() != FillDirection::None && image->fill() < 1) return {};
  const Shape shape = image->shape();
  if (shape != Shape::Rectangle && shape != Shape::Rounded) return {};
  const Rect r = o.rect().world_rect();
  const float scale = o.rect().world_scale();
  float inset = shape == Shape::Rounded ? kMaxRadius * scale : 0;
  if (image->outline().a > 0) inset += std::max(image->outline_width(), 0.0f) * scale;
  return {r.x + inset, r.y + inset, r.w - 2 * inset, r.h - 2 * inset};
}

// Whole window pixels of `r`, a pixel short of it all round: the fill of a shape covers every
// pixel whose middle lies inside, so these are the shape's whatever the rounding.
SDL_Rect pixels_within(const Rect& r) {
  const int x0 = static_cast<int>(std::ceil(r.x + 1)), y0 = static_cast<int>(std::ceil(r.y + 1));
  const int x1 = static_cast<int>(std::floor(r.x + r.w - 1));
  const int y1 = static_cast<int>(std::floor(r.y + r.h - 1));
  return {x0, y0, std::max(x1 - x0, 0), std::max(y1 - y0, 0)};
}

// Whether everything drawn for the window rectangle `r` (its pixels and a neighbour's for
// rounding) lies in `pixels`.
bool inside(const Rect& r, const SDL_Rect& pixels) {
  return r.x - 1 >= static_cast<float>(pixels.x) && r.y - 1 >= static_cast<float>(pixels.y) &&
         r.x + r.w + 1 <= static_cast<float>(pixels.x + pixels.w) &&
         r.y + r.h + 1 <= static_cast<float>(pixels.y + pixels.h);
}

}  // namespace

Color Painter::tinted(Color c) const {
  return {c.r * tint_.keep + tint_.r, c.g * tint_.keep + tint_.g, c.b * tint_.keep + tint_.b, c.a};
}

void Painter::draw_scene(Engine& engine) {
  veils_.clear();
  shown_.clear();
  engine.for_each_shown([&](Object& o) {
    if (is_veil(o, viewport_)) veils_.push_back(&o);
    shown_.push_back(&o);
  });
  // What a later opaque box paints over need not be painted first: a panel hides a quarter of
  // the stage, and in software every pixel painted twice is paid twice. Objects wholly under one
  // are left out, fills are cut around it. Only boxes of some size are worth the look.
  hidden_.assign(shown_.size(), false);
  covers_.clear();
  const float worth = viewport_.width * viewport_.height / 64;
  for (std::size_t k = shown_.size(); k-- > 0;) {
    const Rect cover = opaque_part(*shown_[k]);
    if (!(cover.w * cover.h >= worth)) continue;
    const SDL_Rect pixels = pixels_within(view_.to_window(cover));
    if (pixels.w == 0 || pixels.h == 0) continue;
    covers_.push_back({k, pixels});
    for (std::size_t i = 0; i < k; ++i) {
      if (!hidden_[i] && shown_[i]->has_rect() &&
          inside(view_.to_window(shown_[i]->rect().world_rect()), pixels)) {
        hidden_[i] = true;
      }
    }
  }
  drawing_ = 0;
  // From the top down: each veil blends the colour under it towards its own.
  below_.assign(veils_.size(), {});
  Tint above;
  for (std::size_t k = veils_.size(); k-- > 0;) {
    const Color d = veils_[k]->get<Image>()->color();
    above = {above.keep * (1 - d.a), above.r + above.keep * d.r * d.a,
             above.g + above.keep * d.g * d.a, above.b + above.keep * d.b * d.a};
    below_[k] = above;
  }
  tint_ = below_.empty() ? Tint{} : below_.front();
  std::size_t next_veil = 0, i = 0;  // the walk is shown_'s order
  draw::walk_scene(
      engine, [this] { draw_stage(); },
      [&](Object& o) {
        if (next_veil < veils_.size() && veils_[next_veil] == &o) {
          ++next_veil;
          tint_ = next_veil < below_.size() ? below_[next_veil] : Tint{};
        }
        drawing_ = i;
        if (!hidden_[i]) draw_object(o);
        ++i;
      });
  covers_.clear();  // adverts lie above every box
  tint_ = {};       // and above every veil
}

bool Painter::outside_clip(const Rect& r, float margin) const {
  if (!clip_) return false;
  const auto& c = *clip_;
  return r.x - margin >= static_cast<float>(c.x + c.w) ||
         r.y - margin >= static_cast<float>(c.y + c.h) ||
         r.x + r.w + margin <= static_cast<float>(c.x) ||
         r.y + r.h + margin <= static_cast<float>(c.y);
}

void Painter::draw_object(Object& object) {
  if (object.has_rect() && outside_clip(view_.to_window(object.rect().world_rect()))) return;
  // A veil's own image is not drawn: what lies under it is drawn in its tint instead.
  const bool veil =
      !veils_.empty() && std::find(veils_.begin(), veils_.end(), &object) != veils_.end();
  draw::paint_object(
      object,
      [&](const Image& image, Rect world, float scale) {
        if (!veil) draw_image(image, world, scale);
      },
      [this](Rect world, float scale, const draw::TextLook& look) {
        draw_text(world, scale, look);
      });
}

void Painter::draw_image(const Image& image, Rect world, float scale) {
  const draw::ImageOutline o =
      draw::image_outline(image, view_.to_window(world), scale, view_.scale);
  if (!o.filled.empty()) fill(o.filled, tinted(image.color()));
  if (!o.outer.empty()) ring(o.outer, o.inner, tinted(image.outline()));
}

void Painter::draw_box(Rect canvas_rect, Shape shape, Color color, Color outline,
                       float outline_width) {
  Image look;
  draw::dress_box(look, shape, color, outline, outline_width);
  draw_image(look, canvas_rect, 1);
}

void Painter::draw_text(Rect world, float scale, const draw::TextLook& t) {
  const Rect r = view_.to_window(world);
  if (t.text.empty() || t.color.a <= 0 || !(scale > 0) || !drawable(r)) return;
  // Laid out at the object's own size: a pulsing scale reuses the same texture, drawn scaled.
  const float s = view_.scale;
  const SDL_Color c = sdl_color(tinted(t.color));
  const float smallest = t.min_size > 0 && t.min_size < t.size ? t.min_size : t.size;
  TextLayout layout{std::string(t.text),
                    whole_pixels(std::round(t.size * s)),
                    whole_pixels(std::round(smallest * s)),
                    t.bold,
                    c.r,
                    c.g,
                    c.b,
                    t.align,
                    t.wrap,
                    whole_pixels(world.w / scale * s),
                    whole_pixels(world.h / scale * s)};
  const TextBlock* block = text_.get(layout);
  if (block == nullptr) return;
  const float w = static_cast<float>(block->w) * scale, h = static_cast<float>(block->h) * scale;
  float x = r.x + (r.w - w) / 2;
  if (t.align == Align::Left) x = r.x;
  if (t.align == Align::Right) x = r.x + r.w - w;
  const SDL_FRect at{x, r.y + (r.h - h) / 2, w, h};
  SDL_SetTextureAlphaMod(block->texture.get(), c.a);
  SDL_RenderCopyF(&renderer_, block->texture.get(), nullptr, &at);
}

void Painter::fill(const draw::Polygon& p, Color color) {
  if (p.size() < 3) return;
  const SDL_Color c = sdl_color(color);
  blend(c.a);
  const draw::Cut cut = draw::cut_into_rects(p);
  if (!cut.rects.empty()) {
    SDL_SetRenderDrawColor(&renderer_, c.r, c.g, c.b, c.a);
    for (const draw::PixelRect& r : cut.rects) {
      fill_rect({r.x, r.y, r.w, r.h});
    }
  }
  vertices_.clear();
  indices_.clear();
  for (const draw::Polygon& piece : cut.pieces) {
    const int base = static_cast<int>(vertices_.size());
    for (const Vec2& v : piece) vertices_.push_back({{v.x, v.y}, c, {0, 0}});
    for (int i = 1; i + 1 < static_cast<int>(piece.size()); ++i) {
      indices_.insert(indices_.end(), {base, base + i, base + i + 1});
    }
  }
  if (indices_.empty()) return;
  SDL_RenderGeometry(&renderer_, nullptr, vertices_.data(), static_cast<int>(vertices_.size()),
                     indices_.data(), static_cast<int>(indices_.size()));
}

void Painter::ring(const draw::Polygon& outer, const draw::Polygon& inner, Color color) {
  const SDL_Color c = sdl_color(color);
  const int n = static_cast<int>(outer.size());
  vertices_.clear();
  indices_.clear();
  for (const Vec2& v : outer) vertices_.push_back({{v.x, v.y}, c, {0, 0}});
  for (const Vec2& v : inner) vertices_.push_back({{v.x, v.y}, c, {0, 0}});
  for (int i = 0; i < n; ++i) {
    const int j = (i + 1) % n;
    indices_.insert(indices_.end(), {i, j, n + j, i, n + j, n + i});
  }
  blend(c.a);
  SDL_RenderGeometry(&renderer_, nullptr, vertices_.data(), static_cast<int>(vertices_.size()),
                     indices_.data(), static_cast<int>(indices_.size()));
}

void Painter::draw_chrome(const std::vector<draw::ChromeItem>& items) {
  // A banner over a countdown would otherwise be laid out and filled again, clipped to nothing,
  // at every step of the bar.
  draw::paint_chrome(
      items,
      [this](Rect r, Shape shape, Color fill, Color outline, float width) {
        if (!outside_clip(view_.to_window(r), width * view_.scale + 1)) {
          draw_box(r, shape, fill, outline, width);
        }
      },
      [this](Rect world, float scale, const draw::TextLook& look) {
        if (!outside_clip(view_.to_window(world), 1)) draw_text(world, scale, look);
      });
}

void Painter::draw_banner(const BannerView& banner, std::string_view house_text) {
  draw_chrome(draw::banner_chrome(banner.size(), house_text, viewport_));
}

void Painter::draw_interstitial(std::string_view house_text) {
  // An advert covers the whole screen, like an activity on top of the game.
  SDL_SetRenderDrawBlendMode(&renderer_, SDL_BLENDMODE_NONE);
  const SDL_Color c = sdl_color(kCover);
  SDL_SetRenderDrawColor(&renderer_, c.r, c.g, c.b, 255);
  SDL_RenderClear(&renderer_);
  draw_chrome(draw::interstitial_chrome(house_text, viewport_));
}

}  // namespace host::sdl
