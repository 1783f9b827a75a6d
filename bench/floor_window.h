#pragma once
// The least an SDL program does to show the game's kind of picture: a window on the renderer
// the game would pick on this machine (host/sdl/renderer_choice.h), and lines of text rendered
// once through SDL_ttf from a fontconfig match, as the game renders its labels, then cleared
// and copied again for every frame. The benchmarks' floors are made of it.

#include <SDL.h>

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

  void draw();  // the whole picture, presented
  const char* renderer_name() const;

 private:
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::vector<SDL_Texture*> texts_;
  int width_ = 0;
};

std::string sans_file();  // the font fontconfig gives for Turkish sans-serif text

}  // namespace bench
