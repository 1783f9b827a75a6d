#include "host/sdl/text_cache.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "host/text_fit.h"

namespace host::sdl {

namespace {

struct Fitted {
  std::vector<std::string> lines;
  std::vector<int> widths;
  int w = 0, h = 0, size = 0;
};

Fitted lay_out(Fonts& fonts, const TextLayout& layout) {
  int size = std::clamp(layout.size, Fonts::kMinSize, Fonts::kMaxSize);
  // No smaller than the label allows (host/text_fit.h): its box is laid out to hold it there.
  const int smallest = std::clamp(std::min(layout.min_size, size), Fonts::kMinSize, size);
  for (;; size = std::max(smallest, size - std::max(1, size / 10))) {
    TTF_Font& font = fonts.at(size, layout.bold);
    auto width = [&font](std::string_view piece) {
      int w = 0, h = 0;
      TTF_SizeUTF8(&font, std::string(piece).c_str(), &w, &h);
      return static_cast<float>(w);
    };
    const int skip = std::max(1, TTF_FontLineSkip(&font)), height = TTF_FontHeight(&font);
    // Only the lines the box holds are laid out: a longer text is cut, never measured whole.
    const std::size_t max_lines =
        layout.box_h > 0 ? static_cast<std::size_t>(std::max(0, layout.box_h - height) / skip + 1)
                         : kAllLines;
    const auto box_w = static_cast<float>(layout.box_w);
    Wrapped wrapped = layout.wrap ? wrap_lines(layout.text, box_w, width, max_lines)
                                  : cut_lines(layout.text, box_w, width, max_lines);
    Fitted fit;
    fit.size = size;
    fit.lines = std::move(wrapped.lines);
    for (const auto& line : fit.lines) {
      fit.widths.push_back(static_cast<int>(width(line)));
      fit.w = std::max(fit.w, fit.widths.back());
    }
    const int count = static_cast<int>(fit.lines.size());
    fit.h = (count - 1) * skip + height;
    const bool fits = !wrapped.cut && (layout.box_w <= 0 || fit.w <= layout.box_w) &&
                      (layout.box_h <= 0 || fit.h <= layout.box_h);
    if (fits || size == smallest) return fit;
  }
}

}  // namespace

const TextBlock* TextCache::get(const TextLayout& layout) {
  if (layout.text.empty()) return nullptr;
  auto it = entries_.find(layout);
  if (it == entries_.end()) it = entries_.emplace(layout, render(layout)).first;
  it->second.last_used = frame_;
  return it->second.texture ? &it->second : nullptr;
}

TextBlock TextCache::render(const TextLayout& layout) {
  ++renders_;
  Fitted fit = lay_out(fonts_, layout);
  TTF_Font& font = fonts_.at(fit.size, layout.bold);
  TextBlock block;
  block.size = fit.size;
  if (fit.w <= 0) return block;  // only spaces
  SurfacePtr canvas(SDL_CreateRGBSurfaceWithFormat(0, fit.w, fit.h, 32, SDL_PIXELFORMAT_ARGB8888));
  if (!canvas) return block;
  SDL_FillRect(canvas.get(), nullptr, 0);
  const int skip = TTF_FontLineSkip(&font);
  for (std::size_t i = 0; i < fit.lines.size(); ++i) {
    if (fit.lines[i].empty()) continue;
    SurfacePtr line(
        TTF_RenderUTF8_Blended(&font, fit.lines[i].c_str(), {layout.r, layout.g, layout.b, 255}));
    if (!line) continue;
    SDL_SetSurfaceBlendMode(line.get(), SDL_BLENDMODE_NONE);  // copy coverage into alpha
    int x = 0;
    if (layout.align == Align::Center) x = (fit.w - fit.widths[i]) / 2;
    if (layout.align == Align::Right) x = fit.w - fit.widths[i];
    SDL_Rect at{x, static_cast<int>(i) * skip, line->w, line->h};
    SDL_BlitSurface(line.get(), nullptr, canvas.get(), &at);
  }
  block.texture.reset(SDL_CreateTextureFromSurface(&renderer_, canvas.get()));
  if (block.texture) SDL_SetTextureBlendMode(block.texture.get(), SDL_BLENDMODE_BLEND);
  block.w = fit.w;
  block.h = fit.h;
  return block;
}

void TextCache::end_frame() {
  ++frame_;
  std::erase_if(entries_,
                [&](const auto& entry) { return frame_ - entry.second.last_used > kKeepFrames; });
}

}  // namespace host::sdl
