// game_bench: what the quiz scene costs in the headless engine, against a floor scene loaded
// and stepped by the same engine path: as many objects as the quiz scene builds, as many of
// them with a label and with an image, and the question bank's component, nothing of the game.
//   BM_SceneLoad       a load of the floor scene, then of the quiz scene (the bank built with
//                      it), in turn each iteration; goal: the quiz's at most 2 times the floor's
//   BM_Frame           200 frames of the floor, then of the quiz scene in play, in turn; goal:
//                      the quiz's at most 2 times the floor's
//   BM_QuestionSetUp   yonetici2::soru_ekle for a level, jokers prepared; levels 1 and 2 have
//                      fixed phone messages, later ones upper-case the candidates
// Each pair runs 5 times; a run's time is the quiz's (its floor_us and ratio beside it), and the
// summary judges the worst run's ratio and prints the spread over the runs. CPU time of this
// thread throughout.
// Run: build/default/bench/game_bench

#include <benchmark/benchmark.h>
#include <time.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "content/soru.h"
#include "game/facts.h"
#include "game/yonetici2.h"
#include "host/core/engine.h"
#include "host/widgets/image.h"
#include "host/widgets/label.h"
#include "scenes/scenes.h"
#include "tests/support/forgetful_ads.h"

namespace {

constexpr float kFrame = 1.0f / 60;
constexpr const char* kFloorScene = "Bench/Floor";

struct Counts {
  int objects = 0, labels = 0, images = 0;
};

void count_in(const host::Object& o, Counts& c) {
  ++c.objects;
  if (o.get<host::Label>()) ++c.labels;
  if (o.get<host::Image>()) ++c.images;
  for (const auto& child : o.children()) count_in(*child, c);
}

// The floor: the quiz scene's count of objects under one root, labels and images on as many,
// and the bank on the first, as the quiz scene keeps it.
void floor_scene(host::Scene& s, Counts c) {
  auto& root = s.add_widget("Canvas", {0, 0, 1280, 720});
  root.add<soru>();
  for (int i = 1; i < c.objects; ++i) {
    auto& o =
        s.add_widget(root, "Nesne" + std::to_string(i),
                     {static_cast<float>(i % 10) * 100, static_cast<float>(i / 10) * 60, 90, 50});
    if (i <= c.labels) o.add<host::Label>().set_text("Soru " + std::to_string(i));
    if (i <= c.images) o.add<host::Image>();
  }
}

// An engine with the game's scenes and the floor, on a network that keeps nothing, so repeated
// loads cost the same each time; `path` loaded.
std::unique_ptr<host::Engine> engine_with(const char* path) {
  auto engine = std::make_unique<host::Engine>(std::make_unique<support::ForgetfulAds>());
  scenes::register_game_scenes(engine->scenes());
  engine->random().seed(11);
  engine->locale().set_culture("tr_TR");
  engine->load_scene_now(scenes::kQuizScene);
  Counts counts;
  for (const auto& root : engine->scene()->roots()) count_in(*root, counts);
  engine->scenes().add(kFloorScene, [counts](host::Scene& s) { floor_scene(s, counts); });
  engine->load_scene_now(path);
  return engine;
}

yonetici2& controller(host::Engine& engine) {
  return *engine.find(game::kManagerObject)->get<yonetici2>();
}

double thread_cpu() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// One run's CPU seconds of the game's work and of the floor's, by benchmark (BM_SceneLoad...).
struct Pair {
  double game = 0, floor = 0;
};
std::map<std::string, std::vector<Pair>> g_runs;

// Each iteration does the floor's work, then the game's, each timed on this thread's CPU clock,
// so that the machine's moments fall on both alike; the iteration's time is the game's.
void paired(benchmark::State& state, const std::function<void()>& floor,
            const std::function<void()>& game) {
  Pair sum;
  for (auto _ : state) {
    const double t0 = thread_cpu();
    floor();
    const double t1 = thread_cpu();
    game();
    const double t2 = thread_cpu();
    sum.floor += t1 - t0;
    sum.game += t2 - t1;
    state.SetIterationTime(t2 - t1);
  }
  const auto n = static_cast<double>(state.iterations());
  state.counters["floor_us"] = sum.floor / n * 1e6;
  state.counters["ratio"] = sum.game / sum.floor;
}

// Keeps each reported run (the library also runs a benchmark to find its iteration count).
class Reporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const auto& run : runs) {
      const std::string& name = run.run_name.function_name;
      const auto floor = run.counters.find("floor_us");
      if (run.run_type == Run::RT_Iteration && !run.error_occurred && floor != run.counters.end()) {
        const double game_us = run.GetAdjustedRealTime();  // the manual time: the game's
        g_runs[name.substr(0, name.find('/'))].push_back({game_us * 1e-6, floor->second * 1e-6});
      }
    }
    ConsoleReporter::ReportRuns(runs);
  }
};

void BM_SceneLoad(benchmark::State& state) {
  auto quiz = engine_with(scenes::kQuizScene);
  auto floor = engine_with(kFloorScene);
  paired(
      state, [&] { floor->load_scene_now(kFloorScene); },
      [&] { quiz->load_scene_now(scenes::kQuizScene); });
  Counts c;
  for (const auto& root : floor->scene()->roots()) count_in(*root, c);
  state.SetLabel("floor: " + std::to_string(c.objects) + " objects, " + std::to_string(c.labels) +
                 " labels, " + std::to_string(c.images) + " images");
}

// A batch of frames a timing, so that the clock's own cost stays out of them.
constexpr int kBatch = 200;

void BM_Frame(benchmark::State& state) {
  auto quiz = engine_with(scenes::kQuizScene);
  auto floor = engine_with(kFloorScene);
  yonetici2& game = controller(*quiz);
  paired(
      state,
      [&] {
        for (int i = 0; i < kBatch; ++i) floor->step(kFrame);
      },
      [&] {
        for (int i = 0; i < kBatch; ++i) {
          game.time_left = game.max_time;  // the countdown runs on: a frame of play, not a loss
          quiz->step(kFrame);
        }
      });
  state.SetLabel(std::to_string(kBatch) + " frames an iteration");
}

void BM_QuestionSetUp(benchmark::State& state) {
  auto engine = engine_with(scenes::kQuizScene);
  yonetici2& game = controller(*engine);
  const int level = static_cast<int>(state.range(0));
  for (auto _ : state) game.soru_ekle(level);
}
BENCHMARK(BM_QuestionSetUp)->Arg(1)->Arg(3)->Arg(12);

constexpr int kRuns = 5;

void register_runs() {
  for (const auto& [name, function] :
       {std::pair{"BM_SceneLoad", &BM_SceneLoad}, std::pair{"BM_Frame", &BM_Frame}}) {
    for (int run = 1; run <= kRuns; ++run) {
      benchmark::RegisterBenchmark((std::string(name) + "/run:" + std::to_string(run)).c_str(),
                                   function)
          ->UseManualTime()
          ->Unit(benchmark::kMicrosecond);
    }
  }
}

int failures = 0;

// The worst run's ratio of the game's time to the floor's, and the spread over the runs; times
// for one of `per` (frames a batch).
void judge(const char* what, const std::string& name, double per, double goal) {
  const auto& runs = g_runs[name];
  if (runs.empty()) {
    ++failures;
    std::printf("  %-12s not measured  FAIL\n", what);
    return;
  }
  auto ratio = [](const Pair& p) { return p.game / p.floor; };
  const auto [low, high] = std::minmax_element(
      runs.begin(), runs.end(), [&](const Pair& a, const Pair& b) { return ratio(a) < ratio(b); });
  const bool pass = ratio(*high) <= goal;
  if (!pass) ++failures;
  std::printf("  %-12s %9.3f us vs %9.3f us  %.2fx (goal <= %.2fx)  %s  (%zu runs: %.2fx-%.2fx)\n",
              what, high->game * 1e6 / per, high->floor * 1e6 / per, ratio(*high), goal,
              pass ? "PASS" : "FAIL", runs.size(), ratio(*low), ratio(*high));
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  register_runs();
  Reporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  std::printf("\nsummary (worst run judged)\n");
  judge("scene load", "BM_SceneLoad", 1.0, 2.0);
  judge("frame", "BM_Frame", kBatch, 2.0);
  std::printf("%d goal(s) not met\n", failures);
  return 0;
}
