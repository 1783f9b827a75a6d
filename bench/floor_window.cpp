#include "bench/floor_window.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <stdexcept>

#include "host/sdl/font_files.h"
#include "host/sdl/renderer_choice.h"

namespace bench {

namespace {
[[noreturn]] void fail(const char* what) {
  throw std::runtime_error(std::string(what) + ": " + SDL_GetError());
}
}  // namespace

FloorWindow::FloorWindow(int width, int height, int texts) : width_(width) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0 || TTF_Init() != 0) fail("init");
  window_ = SDL_CreateWindow("floor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                             SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (window_ == nullptr) fail("window");
  const char* video = SDL_GetCurrentVideoDriver();
  const auto kind = host::sdl::choose_renderer(video != nullptr ? video : "",
                                               SDL_GetHint(SDL_HINT_RENDER_DRIVER));
  Uint32 flags = SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC;
  if (kind == host::sdl::RendererKind::Software) {
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    flags = SDL_RENDERER_SOFTWARE;
  }
  renderer_ = SDL_CreateRenderer(window_, -1, flags);
  if (renderer_ == nullptr) fail("renderer");
  // Found and drawn as the game finds and draws its own: a floor that asked fontconfig, or
  // hinted its glyphs, would do work the game does not.
  font_ = TTF_OpenFont(host::sdl::platform_fonts().regular.c_str(), 28);
  if (font_ == nullptr) fail("font");
  TTF_SetFontHinting(font_, TTF_HINTING_NONE);
  for (int i = 0; i < texts; ++i) texts_.push_back(text(i, 255));
}

SDL_Texture* FloorWindow::text(int i, Uint8 shade) {
  const std::string line = "Soru " + std::to_string(i + 1) + ": Ağrı Dağı kaç metre?";
  SDL_Surface* s = TTF_RenderUTF8_Blended(font_, line.c_str(), {shade, shade, shade, 255});
  if (s == nullptr) fail("text");
  SDL_Texture* t = SDL_CreateTextureFromSurface(renderer_, s);
  SDL_FreeSurface(s);
  return t;
}

FloorWindow::~FloorWindow() {
  for (SDL_Texture* t : texts_) SDL_DestroyTexture(t);
  for (SDL_Texture* t : dimmed_) SDL_DestroyTexture(t);
  if (font_ != nullptr) TTF_CloseFont(font_);
  if (renderer_ != nullptr) SDL_DestroyRenderer(renderer_);
  if (window_ != nullptr) SDL_DestroyWindow(window_);
  TTF_Quit();
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void FloorWindow::draw(std::size_t dimmed, std::size_t lines) {
  // What lies under a panel is drawn darker, from texts made once in the darker colour: the
  // cheapest way to the picture a translucent layer over it makes (the game's painter does so).
  constexpr Uint8 kDim = 96;
  dimmed = std::min(dimmed, texts_.size());
  while (dimmed_.size() < dimmed) dimmed_.push_back(text(static_cast<int>(dimmed_.size()), kDim));
  const int shade = dimmed > 0 ? kDim : 255;
  SDL_SetRenderDrawColor(renderer_, 10 * shade / 255, 20 * shade / 255, 80 * shade / 255, 255);
  SDL_RenderClear(renderer_);
  // Two columns of lines down the window, then over them again from the top, a little lower.
  const int rows = 10;
  for (std::size_t i = 0; i < std::min(lines, texts_.size()); ++i) {
    SDL_Texture* line = i < dimmed ? dimmed_[i] : texts_[i];
    int w = 0, h = 0;
    SDL_QueryTexture(line, nullptr, nullptr, &w, &h);
    const int n = static_cast<int>(i);
    const SDL_Rect at{40 + (n % 2) * (width_ / 2), 20 + (n / 2) % rows * 68 + n / (2 * rows) * 20,
                      w, h};
    SDL_RenderCopy(renderer_, line, nullptr, &at);
  }
  SDL_RenderPresent(renderer_);
}

const char* FloorWindow::renderer_name() const {
  SDL_RendererInfo info{};
  return SDL_GetRendererInfo(renderer_, &info) == 0 ? info.name : "?";
}

}  // namespace bench
