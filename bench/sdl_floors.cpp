// The floors the window benchmarks measure the game against, each the least an SDL program does
// for the same job, on the renderer the game would pick and with text drawn as the game draws
// it (bench/floor_window.h), in a window of the game's default size:
//   sdl_floors wait SECONDS          a window that sleeps in SDL_WaitEvent: what waiting costs
//   sdl_floors redraw SECONDS [N]    N text lines (20) redrawn and presented at 60 Hz
//   sdl_floors start [N]             N lines (20) drawn once; says "shown" and exits: start and
//                                    memory
//   sdl_floors frames COUNT [N [M]]  COUNT whole pictures of N lines back to back, in five tries;
//                                    prints the CPU milliseconds of one in the quickest try; with
//                                    M, then a panel's picture in turn: the N lines dimmed and M
//                                    more over them (the quickest of each)

#include <SDL.h>
#include <time.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string_view>

#include "bench/floor_window.h"

namespace {

double process_cpu() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// `under`: a panel's picture too, `texts` lines dimmed under it and `over` more on it.
int run(std::string_view mode, double number, int texts, int over) {
  const int under = over > 0 ? texts : 0;
  bench::FloorWindow floor(1280, 720, mode == "wait" ? 0 : texts + over);
  if (mode == "wait") {
    const Uint64 end = SDL_GetTicks64() + static_cast<Uint64>(number * 1000);
    SDL_Event e;
    for (Uint64 now = SDL_GetTicks64(); now < end; now = SDL_GetTicks64()) {
      SDL_WaitEventTimeout(&e, static_cast<int>(end - now));
    }
    return 0;
  }
  if (mode == "start") {
    floor.draw();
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
      floor.draw();
      const double next = static_cast<double>(frame) / 60;
      const double now = static_cast<double>(SDL_GetPerformanceCounter() - begin) / hz;
      if (now >= number) break;
      if (next > now) SDL_Delay(static_cast<Uint32>((next - now) * 1000));
    }
    return 0;
  }
  const long count = static_cast<long>(number);
  const auto plain_lines = static_cast<std::size_t>(texts);
  auto frames = [&](long n, std::size_t dimmed) {
    const double t0 = process_cpu();
    for (long i = 0; i < n; ++i) {
      SDL_Event e;
      while (SDL_PollEvent(&e)) {
      }
      floor.draw(dimmed, dimmed > 0 ? static_cast<std::size_t>(-1) : plain_lines);
    }
    return (process_cpu() - t0) / static_cast<double>(n) * 1e3;
  };
  // Another process's burst lengthens a try, never shortens one: the quickest of five.
  const auto dimmed = static_cast<std::size_t>(under);
  frames(count / 10, 0);
  double plain = 1e18, panel = 1e18;
  for (int attempt = 0; attempt < 5; ++attempt) {
    plain = std::min(plain, frames(count / 5, 0));
    if (under > 0) panel = std::min(panel, frames(count / 5, dimmed));
  }
  if (under > 0) {
    std::printf("%f %f\n", plain, panel);
  } else {
    std::printf("%f\n", plain);
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string_view mode = argc > 1 ? argv[1] : "";
  if (mode != "wait" && mode != "redraw" && mode != "start" && mode != "frames") {
    std::fprintf(
        stderr,
        "sdl_floors: wait SECONDS | redraw SECONDS [N] | start [N] | frames COUNT [N [M]]\n");
    return 2;
  }
  const bool has_number = mode != "start";
  const double number = has_number && argc > 2 ? std::atof(argv[2]) : 0;
  const int at = has_number ? 3 : 2;
  const int texts = argc > at ? std::atoi(argv[at]) : 20;
  const int over = mode == "frames" && argc > at + 1 ? std::atoi(argv[at + 1]) : 0;
  try {
    return run(mode, number, texts, over);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "sdl_floors: %s\n", e.what());
    return 1;
  }
}
