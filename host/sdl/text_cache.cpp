#include "host/sdl/text_cache.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "host/draw/pixel_fit.h"

namespace host::sdl {

namespace {

// The lines on a clear canvas of the fitted size, each where its alignment puts it.
SurfacePtr compose(TTF_Font& font, const draw::Fitted& fit, Align align, SDL_Color color) {
  SurfacePtr canvas(SDL_CreateRGBSurfaceWithFormat(0, fit.w, fit.h, 32, SDL_PIXELFORMAT_ARGB8888));
  if (!canvas) return canvas;
  SDL_FillRect(canvas.get(), nullptr, 0);
  const int skip = TTF_FontLineSkip(&font);
  for (std::size_t i = 0; i < fit.lines.size(); ++i) {
    if (fit.lines[i].empty()) continue;
    SurfacePtr line(TTF_RenderUTF8_Blended(&font, fit.lines[i].c_str(), color));
    if (!line) continue;
    SDL_SetSurfaceBlendMode(line.get(), SDL_BLENDMODE_NONE);  // copy coverage into alpha
    int x = 0;
    if (align == Align::Center) x = (fit.w - fit.widths[i]) / 2;
    if (align == Align::Right) x = fit.w - fit.widths[i];
    SDL_Rect at{x, static_cast<int>(i) * skip, line->w, line->h};
    SDL_BlitSurface(line.get(), nullptr, canvas.get(), &at);
  }
  return canvas;
}

}  // namespace

draw::Fitted TextCache::lay_out(const TextLayout& layout) {
  return draw::fit_pixels(
      {layout.text, layout.size, layout.min_size, Fonts::kMinSize, Fonts::kMaxSize, layout.wrap,
       layout.box_w, layout.box_h},
      [&](int size) {
        TTF_Font& font = fonts_.at(size, layout.bold);
        return draw::FaceMetrics{TTF_FontLineSkip(&font), TTF_FontHeight(&font)};
      },
      [&](int size) -> TextWidth {
        TTF_Font* font = &fonts_.at(size, layout.bold);
        return [this, font, size, bold = layout.bold](std::string_view piece) {
          // Fitting measures the same words and lines again at the same sizes: each text's
          // candidate lines, the ladder's amounts. Shaping them is most of a new text's cost.
          std::string key = std::to_string(size) + (bold ? 'b' : 'r');
          key += piece;
          if (auto it = widths_.find(key); it != widths_.end())
            return static_cast<float>(it->second);
          if (widths_.size() >= kWidthsKept) widths_.clear();
          int w = 0, h = 0;
          TTF_SizeUTF8(font, key.c_str() + (key.size() - piece.size()), &w, &h);
          widths_.emplace(std::move(key), w);
          return static_cast<float>(w);
        };
      });
}

const TextBlock* TextCache::get(const TextLayout& layout) {
  if (layout.text.empty()) return nullptr;
  auto it = entries_.find(layout);
  if (it == entries_.end()) it = entries_.emplace(layout, render(layout)).first;
  it->second.last_used = frame_;
  return it->second.texture ? &it->second : nullptr;
}

TextBlock TextCache::render(const TextLayout& layout) {
  ++renders_;
  draw::Fitted fit = lay_out(layout);
  TTF_Font& font = fonts_.at(fit.size, layout.bold);
  TextBlock block;
  block.size = fit.size;
  if (fit.w <= 0) return block;  // only spaces
  const SDL_Color color{layout.r, layout.g, layout.b, 255};
  SurfacePtr picture;
  if (fit.lines.size() == 1) {
    // One line is its own picture: no canvas to copy it onto, which most of the texts need.
    SurfacePtr line(TTF_RenderUTF8_Blended(&font, fit.lines[0].c_str(), color));
    if (line && line->w == fit.w && line->h == fit.h) picture = std::move(line);
  }
  if (!picture) picture = compose(font, fit, layout.align, color);
  if (!picture) return block;
  block.texture.reset(SDL_CreateTextureFromSurface(&renderer_, picture.get()));
  if (block.texture) SDL_SetTextureBlendMode(block.texture.get(), SDL_BLENDMODE_BLEND);
  block.w = fit.w;
  block.h = fit.h;
  return block;
}

void TextCache::end_frame(bool whole) {
  // A frame drawn in part draws only the texts in that part; the rest still show. Counted in
  // those, a countdown's frames would drop every other text after 300 of them, and the next
  // whole frame would make them all again.
  if (!whole) return;
  ++frame_;
  std::erase_if(entries_,
                [&](const auto& entry) { return frame_ - entry.second.last_used > kKeepFrames; });
}

}  // namespace host::sdl
