// The window front-end against the least an SDL program does for the same picture
// (bench/floor_window.h: the renderer the game picks here, as many lines of SDL_ttf text as the
// quiz screen shows), on the video driver in SDL_VIDEODRIVER (off-screen when unset):
//   ColdStart    spawn to exit, floor and game in turn: the floor drawing its text once, yarisma
//                showing its first quiz frame (--frames 1); a run's ratio is the median of its
//                pairs'; goal: at most 1.2 times
//   peak memory  ru_maxrss of the same two children; goal: at most 1.3 times
//   Frame        process CPU time of the floor's whole picture (clear, copy its texts, present)
//                and of a whole quiz frame (step, draw everything, present), in turn each
//                iteration; goal: the quiz frame at most 2 times the floor's
// Each runs 5 times, floor and game in turn; the summary after the table judges the worst run's
// ratio and prints the spread over the runs.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "bench/floor_window.h"
#include "bench/quiz_texts.h"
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

Child spawn(const std::vector<std::string>& argv) {
  std::vector<char*> args;
  for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  const auto start = std::chrono::steady_clock::now();
  pid_t pid = 0;
  const int error = posix_spawn(&pid, args[0], &actions, nullptr, args.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (error != 0) return {-1, 0};
  int status = 0;
  rusage usage{};
  wait4(pid, &status, 0, &usage);
  const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return {-1, 0};
  return {took.count(), usage.ru_maxrss};
}

double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0 : v[v.size() / 2];
}

// One run of the starts: the floor's and the game's, in turn.
struct Starts {
  std::vector<double> floor, game;
  long floor_kb = 0, game_kb = 0;
};
std::vector<Starts> g_starts;
std::map<std::string, std::vector<double>> g_frame_ms;  // by benchmark, one a run
int g_texts = 0;                                        // the quiz screen's, for the floor

void cold_start(benchmark::State& state) {
  Starts& run = g_starts.emplace_back();
  const std::vector<std::string> floor{SDL_FLOORS_EXE, "start", std::to_string(g_texts)};
  const std::vector<std::string> game{YARISMA_EXE, "--frames", "1"};
  for (auto _ : state) {
    const Child f = spawn(floor);
    const Child g = spawn(game);
    if (f.seconds < 0 || g.seconds < 0) {
      state.SkipWithError(f.seconds < 0 ? "cannot run sdl_floors" : "cannot run yarisma");
      return;
    }
    state.SetIterationTime(g.seconds);
    run.floor.push_back(f.seconds);
    run.game.push_back(g.seconds);
    run.floor_kb = std::max(run.floor_kb, f.max_rss_kb);
    run.game_kb = std::max(run.game_kb, g.max_rss_kb);
  }
  state.counters["floor_start_ms"] = median(run.floor) * 1e3;
  state.counters["peak_rss_MiB"] = static_cast<double>(run.game_kb) / 1024;
}

double process_cpu() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// Each iteration draws the floor's whole picture, then a whole quiz frame (a step, everything
// drawn, presented), each timed on the process's CPU clock, so that the machine's moments fall
// on both alike; the iteration's time is the quiz frame's.
void frame(benchmark::State& state) {
  host::Engine engine(std::make_unique<host::OfflineAdNetwork>());
  scenes::register_game_scenes(engine.scenes());
  host::sdl::Frontend frontend(engine, {1280, 720, false, false}, host::sdl::platform_fonts);
  engine.load_scene_now(scenes::kQuizScene);
  bench::FloorWindow floor(1280, 720, g_texts);
  long frames = 0;
  double floor_seconds = 0;
  for (auto _ : state) {
    // A fresh game before the first countdown runs out, so every frame is a question frame.
    if (++frames % 600 == 0) engine.load_scene_now(scenes::kQuizScene);
    const double t0 = process_cpu();
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
    }
    floor.draw();
    const double t1 = process_cpu();
    frontend.pump_events();
    engine.step(1.0f / 60);
    engine.mark_changed();  // the whole picture, as the floor draws its own
    frontend.redraw();
    const double t2 = process_cpu();
    floor_seconds += t1 - t0;
    state.SetIterationTime(t2 - t1);
  }
  state.counters["floor_ms"] = floor_seconds / static_cast<double>(state.iterations()) * 1e3;
  state.SetLabel(frontend.renderer_name() + ", floor " + floor.renderer_name() + " with " +
                 std::to_string(g_texts) + " texts");
}

constexpr int kRuns = 5;

// Floor and game in turn, run after run, so that a slow moment of a shared machine falls on a
// pair; named NAME/run:N. The starts come first: a child's peak memory counts its parent's at
// the moment it was spawned, and the frames below grow this process past a start's.
void register_all() {
  for (int run = 1; run <= kRuns; ++run) {
    benchmark::RegisterBenchmark(("ColdStart/run:" + std::to_string(run)).c_str(), cold_start)
        ->UseManualTime()
        ->Iterations(9)
        ->Unit(benchmark::kMillisecond);
  }
  for (int run = 1; run <= kRuns; ++run) {
    benchmark::RegisterBenchmark(("Frame/run:" + std::to_string(run)).c_str(), frame)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
  }
}

// Keeps each run's CPU time per frame for the summary.
class Reporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const auto& run : runs) {
      const auto floor = run.counters.find("floor_ms");
      if (run.run_type == Run::RT_Iteration && !run.error_occurred && floor != run.counters.end()) {
        g_frame_ms["QuizFrame"].push_back(run.GetAdjustedRealTime());  // the manual time
        g_frame_ms["FloorFrame"].push_back(floor->second);
      }
    }
    ConsoleReporter::ReportRuns(runs);
  }
};

int failures = 0;

// The worst of the runs' ratios against the goal, with their spread. A run's ratio is its
// game figure over its floor's, or `ratios`' where given.
void judge(const char* what, const std::vector<double>& game, const std::vector<double>& floor,
           const char* unit, double goal, std::vector<double> ratios = {}) {
  const std::size_t n = std::min(game.size(), floor.size());
  if (n == 0) {
    ++failures;
    std::printf("  %-22s not measured  FAIL\n", what);
    return;
  }
  for (std::size_t i = ratios.size(); i < n; ++i) ratios.push_back(game[i] / floor[i]);
  std::size_t worst = 0;
  double least = 1e18;
  for (std::size_t i = 0; i < n; ++i) {
    least = std::min(least, ratios[i]);
    if (ratios[i] > ratios[worst]) worst = i;
  }
  const double ratio = ratios[worst];
  const bool pass = ratio <= goal;
  if (!pass) ++failures;
  std::printf(
      "  %-22s %8.3f %-4s vs %8.3f %-4s  %.2fx (goal <= %.2fx)  %s  (%zu runs: %.2fx-%.2fx)\n",
      what, game[worst], unit, floor[worst], unit, ratio, goal, pass ? "PASS" : "FAIL", n, least,
      ratio);
}

void summary() {
  const char* video = std::getenv("SDL_VIDEODRIVER");
  std::printf("\nsummary (%s video driver, dummy audio; floor: %d texts; worst run judged)\n",
              video != nullptr ? video : "default", g_texts);
  std::vector<double> game_ms, floor_ms, start_ratios, game_mib, floor_mib;
  for (const auto& run : g_starts) {
    if (run.game.empty() || run.game.size() != run.floor.size()) continue;
    game_ms.push_back(median(run.game) * 1e3);
    floor_ms.push_back(median(run.floor) * 1e3);
    // Each start beside the floor's just before it: the machine's moment falls on both.
    std::vector<double> pairs;
    for (std::size_t i = 0; i < run.game.size(); ++i) pairs.push_back(run.game[i] / run.floor[i]);
    start_ratios.push_back(median(pairs));
    game_mib.push_back(static_cast<double>(run.game_kb) / 1024);
    floor_mib.push_back(static_cast<double>(run.floor_kb) / 1024);
  }
  judge("cold start (median)", game_ms, floor_ms, "ms", 1.2, start_ratios);
  judge("peak memory", game_mib, floor_mib, "MiB", 1.3);
  judge("CPU per whole frame", g_frame_ms["QuizFrame"], g_frame_ms["FloorFrame"], "ms", 2.0);
  std::printf("%d goal(s) not met\n", failures);
}

}  // namespace

int main(int argc, char** argv) {
  // Children inherit these: no display and no sound card are needed.
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  g_texts = bench::quiz_texts();
  benchmark::Initialize(&argc, argv);
  register_all();
  Reporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  host::sdl::release_sdl();
  summary();
  return 0;
}
