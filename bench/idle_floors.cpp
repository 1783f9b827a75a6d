// The floors the idle benchmark measures the game against, each the least an SDL program does for
// the same job, with the same libraries the game uses for it (SDL_ttf through a fontconfig match,
// the renderer the game would pick on this machine):
//   idle_floors wait SECONDS      a window that sleeps in SDL_WaitEvent: what waiting costs
//   idle_floors redraw SECONDS    20 text textures redrawn and presented at 60 Hz
//   idle_floors start             a window that draws its text once, says "shown" and exits:
//                                 start and memory

#include <SDL.h>
#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "host/sdl/renderer_choice.h"

namespace {

std::string sans_file() {
  if (!FcInit()) return {};
  FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>("sans-serif:lang=tr"));
  FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  FcPattern* match = FcFontMatch(nullptr, pattern, &result);
  std::string file;
  FcChar8* path = nullptr;
  if (match != nullptr && FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch) {
    file = reinterpret_cast<const char*>(path);
  }
  if (match != nullptr) FcPatternDestroy(match);
  FcPatternDestroy(pattern);
  return file;
}

int fail(const char* what) {
  std::fprintf(stderr, "idle_floors: %s: %s\n", what, SDL_GetError());
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string_view mode = argc > 1 ? argv[1] : "";
  const double seconds = argc > 2 ? std::atof(argv[2]) : 0;
  if (SDL_Init(SDL_INIT_VIDEO) != 0 || TTF_Init() != 0) return fail("init");
  SDL_Window* window = SDL_CreateWindow("floor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                        1280, 720, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (window == nullptr) return fail("window");
  const char* video = SDL_GetCurrentVideoDriver();
  const auto kind = host::sdl::choose_renderer(video != nullptr ? video : "",
                                               SDL_GetHint(SDL_HINT_RENDER_DRIVER));
  Uint32 flags = SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC;
  if (kind == host::sdl::RendererKind::Software) {
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    flags = SDL_RENDERER_SOFTWARE;
  }
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, flags);
  if (renderer == nullptr) return fail("renderer");

  if (mode == "wait") {
    const Uint64 end = SDL_GetTicks64() + static_cast<Uint64>(seconds * 1000);
    SDL_Event e;
    for (Uint64 now = SDL_GetTicks64(); now < end; now = SDL_GetTicks64()) {
      SDL_WaitEventTimeout(&e, static_cast<int>(end - now));
    }
    return 0;
  }

  TTF_Font* font = TTF_OpenFont(sans_file().c_str(), 28);
  if (font == nullptr) return fail("font");
  std::vector<SDL_Texture*> texts;
  for (int i = 0; i < 20; ++i) {
    const std::string line = "Soru " + std::to_string(i + 1) + ": Ağrı Dağı kaç metre?";
    SDL_Surface* s = TTF_RenderUTF8_Blended(font, line.c_str(), {255, 255, 255, 255});
    if (s == nullptr) return fail("text");
    texts.push_back(SDL_CreateTextureFromSurface(renderer, s));
    SDL_FreeSurface(s);
  }
  auto draw = [&] {
    SDL_SetRenderDrawColor(renderer, 10, 20, 80, 255);
    SDL_RenderClear(renderer);
    for (int i = 0; i < 20; ++i) {
      int w = 0, h = 0;
      SDL_QueryTexture(texts[static_cast<std::size_t>(i)], nullptr, nullptr, &w, &h);
      const SDL_Rect at{40 + (i % 2) * 620, 20 + (i / 2) * 68, w, h};
      SDL_RenderCopy(renderer, texts[static_cast<std::size_t>(i)], nullptr, &at);
    }
    SDL_RenderPresent(renderer);
  };
  if (mode == "start") {
    draw();
    std::puts("shown");  // the moment the benchmark times, as the game tells its own
    std::fflush(stdout);
    return 0;
  }
  if (mode == "redraw") {
    const Uint64 hz = SDL_GetPerformanceFrequency();
    const Uint64 begin = SDL_GetPerformanceCounter();
    for (long frame = 1;; ++frame) {
      SDL_Event e;
      while (SDL_PollEvent(&e)) {
      }
      draw();
      const double next = static_cast<double>(frame) / 60;
      const double now = static_cast<double>(SDL_GetPerformanceCounter() - begin) / hz;
      if (now >= seconds) break;
      if (next > now) SDL_Delay(static_cast<Uint32>((next - now) * 1000));
    }
    return 0;
  }
  std::fprintf(stderr, "idle_floors: wait SECONDS | redraw SECONDS | start\n");
  return 2;
}
