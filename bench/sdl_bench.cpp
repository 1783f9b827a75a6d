// The window front-end against bare SDL, on the off-screen video driver:
//   ColdStart    spawn to exit: yarisma showing its first quiz frame, and a bare SDL program
//                that opens a 1280x720 window and presents once (goal: at most 1.2 times),
//                on SDL's default renderer and on the software one the game picks here
//   QuizFrame    process CPU time for one frame of the quiz scene: step, draw, present
//                (goal: at most 1.7 ms), in a window, in one forced onto Mesa's OpenGL, and
//                into memory as --screenshot draws
//   peak memory  ru_maxrss of the two child processes above (goal: at most 1.3 times)
// The summary after the table puts the pairs side by side.

#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "host/core/engine.h"
#include "host/sdl/frontend.h"
#include "host/services/offline_ads.h"
#include "scenes/scenes.h"

extern char** environ;

namespace {

struct Child {
  double seconds;
  long max_rss_kb;
};

Child spawn(const std::vector<std::string>& argv, const std::vector<std::string>& extra_env) {
  std::vector<char*> args;
  for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  std::vector<char*> env;
  for (const auto& e : extra_env) env.push_back(const_cast<char*>(e.c_str()));
  for (char** e = environ; *e != nullptr; ++e) env.push_back(*e);
  env.push_back(nullptr);
  const auto start = std::chrono::steady_clock::now();
  pid_t pid = 0;
  if (posix_spawn(&pid, args[0], nullptr, nullptr, args.data(), env.data()) != 0) return {-1, 0};
  int status = 0;
  rusage usage{};
  wait4(pid, &status, 0, &usage);
  const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return {-1, 0};
  return {took.count(), usage.ru_maxrss};
}

struct Sample {
  std::vector<double> seconds;
  long max_rss_kb = 0;
  double median() {
    std::sort(seconds.begin(), seconds.end());
    return seconds.empty() ? 0 : seconds[seconds.size() / 2];
  }
};
std::map<std::string, Sample> g_starts;
std::map<std::string, double> g_frame_ms;

void cold_start(benchmark::State& state, const std::string& name, std::vector<std::string> argv,
                std::vector<std::string> env) {
  auto& sample = g_starts[name];
  for (auto _ : state) {
    const Child c = spawn(argv, env);
    if (c.seconds < 0) {
      state.SkipWithError(("cannot run " + argv[0]).c_str());
      return;
    }
    state.SetIterationTime(c.seconds);
    sample.seconds.push_back(c.seconds);
    sample.max_rss_kb = std::max(sample.max_rss_kb, c.max_rss_kb);
  }
  state.counters["peak_rss_MiB"] = static_cast<double>(sample.max_rss_kb) / 1024;
}

void quiz_frame(benchmark::State& state, bool offscreen) {
  host::Engine engine(std::make_unique<host::OfflineAdNetwork>());
  scenes::register_game_scenes(engine.scenes());
  host::sdl::Frontend frontend(engine, {1280, 720, false, offscreen}, host::sdl::platform_fonts);
  engine.load_scene_now(scenes::kQuizScene);
  long frames = 0;
  for (auto _ : state) {
    // A fresh game before the first countdown runs out, so every frame is a question frame.
    if (++frames % 600 == 0) {
      state.PauseTiming();
      engine.load_scene_now(scenes::kQuizScene);
      state.ResumeTiming();
    }
    frontend.pump_events();
    frontend.frame(1.0f / 60);
  }
  state.SetLabel(frontend.renderer_name());
}

// The bare program on SDL's default renderer (on the off-screen driver: OpenGL through Mesa's
// CPU rasteriser) and on the software renderer straight into the window, which is what the game
// chooses where the GPU is emulated.
const std::vector<std::pair<std::string, std::vector<std::string>>> kBare = {
    {"bare_sdl_default", {}},
    {"bare_sdl_software", {"SDL_RENDER_DRIVER=software", "SDL_FRAMEBUFFER_ACCELERATION=0"}},
};

void register_all() {
  for (const auto& [name, env] : kBare) {
    benchmark::RegisterBenchmark(("ColdStart/" + name).c_str(), cold_start, name,
                                 std::vector<std::string>{SDL_BARE_EXE}, env)
        ->UseManualTime()
        ->Iterations(15)
        ->Unit(benchmark::kMillisecond);
  }
  benchmark::RegisterBenchmark("ColdStart/yarisma", cold_start, "yarisma",
                               std::vector<std::string>{YARISMA_EXE, "--frames", "1"},
                               std::vector<std::string>{})
      ->UseManualTime()
      ->Iterations(15)
      ->Unit(benchmark::kMillisecond);
  struct Frame {
    const char* name;
    bool offscreen;
    const char* renderer;  // SDL_RENDER_DRIVER for the window, empty: the game's choice
  };
  for (Frame f :
       {Frame{"QuizFrame/window", false, ""}, Frame{"QuizFrame/window_opengl", false, "opengl"},
        Frame{"QuizFrame/picture", true, ""}}) {
    benchmark::RegisterBenchmark(f.name,
                                 [f](benchmark::State& s) {
                                   if (*f.renderer) setenv("SDL_RENDER_DRIVER", f.renderer, 1);
                                   quiz_frame(s, f.offscreen);
                                   unsetenv("SDL_RENDER_DRIVER");
                                 })
        ->MeasureProcessCPUTime()
        ->Unit(benchmark::kMillisecond);
  }
}

// Keeps the per-frame CPU times for the summary.
class Reporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const auto& run : runs) {
      const std::string name = run.benchmark_name();
      if (name.starts_with("QuizFrame/") && run.iterations > 0) {
        g_frame_ms[name] = run.GetAdjustedCPUTime();
      }
    }
    ConsoleReporter::ReportRuns(runs);
  }
};

void summary() {
  std::printf("\nsummary (off-screen video driver, dummy audio; medians of 15 starts)\n");
  auto& game = g_starts["yarisma"];
  const double g = game.median();
  for (const auto& [name, env] : kBare) {
    auto& bare = g_starts[name];
    const double b = bare.median();
    if (b <= 0 || g <= 0) continue;
    std::printf("  against %-18s cold start %6.1f ms vs %6.1f ms: %.2fx (goal <= 1.2x)\n",
                name.c_str(), g * 1e3, b * 1e3, g / b);
    std::printf("  %-26s peak memory %6.1f MiB vs %6.1f MiB: %.2fx (goal <= 1.3x)\n", "",
                double(game.max_rss_kb) / 1024, double(bare.max_rss_kb) / 1024,
                double(game.max_rss_kb) / double(bare.max_rss_kb));
  }
  for (const auto& [name, ms] : g_frame_ms) {
    std::printf("  %-36s %.3f ms CPU per frame (goal <= 1.7 ms)\n", name.c_str(), ms);
  }
}

}  // namespace

int main(int argc, char** argv) {
  // Children inherit these: no display and no sound card are needed.
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  benchmark::Initialize(&argc, argv);
  register_all();
  Reporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  host::sdl::release_sdl();
  summary();
  return 0;
}
