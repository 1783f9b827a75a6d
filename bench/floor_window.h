#pragma once
// The least an SDL program does to show the game's kind of picture: a window on the renderer
// the game would pick on this machine (host/sdl/renderer_choice.h), and lines of text rendered
// once through SDL_ttf from the game's own font file, as the game renders its labels, then cleared
// and copied again for every frame; for a panel's picture, the lines under it drawn dimmed. The
// benchmarks' floors are made of it.

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstddef>
#include <string>
#include <vector>

namespace bench {

class FloorWindow {
 public:
  // Throws std::runtime_error with SDL's reason when the window, renderer or font fails.
  FloorWindow(int width, int height, int texts);
  ~FloorWindow();
  FloorWindow(const FloorWindow&) = delete;
  FloorWindow& operator=(const FloorWindow&) = delete;

  // The whole picture of its first `lines` lines, presented; with `dimmed`, the first `dimmed`
  // of them dimmed, as under a panel, and the rest bright over them.
  void draw(std::size_t dimmed = 0, std::size_t lines = static_cast<std::size_t>(-1));
  const char* renderer_name() const;

 private:
  SDL_Texture* text(int i, Uint8 shade);  // line i in white, or grey for `shade` below 255

  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  TTF_Font* font_ = nullptr;
  std::vector<SDL_Texture*> texts_;
  std::vector<SDL_Texture*> dimmed_;  // the first few again, darker: made at their first use
  int width_ = 0;
};

}  // namespace bench
