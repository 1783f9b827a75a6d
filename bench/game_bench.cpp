// game_bench: what the quiz scene costs in the headless engine, against a floor scene loaded
// and stepped by the same engine path: as many objects as the quiz scene builds, as many of
// them with a label and with an image, and the question bank's component, nothing of the game.
//   BM_QuizSceneLoad   a load of the quiz scene, the question bank built with it
//   BM_FloorSceneLoad  a load of the floor scene; goal: the quiz's load at most 2 times this
//   BM_QuizFrame       one frame of the quiz scene during play
//   BM_FloorFrame      one frame of the floor scene; goal: the quiz's frame at most 2 times this
//   BM_QuestionSetUp   yonetici2::soru_ekle for a level, jokers prepared; levels 1 and 2 have
//                      fixed phone messages, later ones upper-case the candidates
// The pairs with a goal run 5 times, floor and game in turn; the summary judges the worst run's
// ratio and prints the spread over the runs.
// Run: build/default/bench/game_bench

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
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

void scene_load(benchmark::State& state, const char* path) {
  auto engine = engine_with(path);
  for (auto _ : state) engine->load_scene_now(path);
}

void BM_QuizSceneLoad(benchmark::State& state) {
  scene_load(state, scenes::kQuizScene);
}

void BM_FloorSceneLoad(benchmark::State& state) {
  scene_load(state, kFloorScene);
  Counts c;
  auto engine = engine_with(kFloorScene);
  for (const auto& root : engine->scene()->roots()) count_in(*root, c);
  state.SetLabel(std::to_string(c.objects) + " objects, " + std::to_string(c.labels) + " labels, " +
                 std::to_string(c.images) + " images");
}

void BM_QuizFrame(benchmark::State& state) {
  auto engine = engine_with(scenes::kQuizScene);
  yonetici2& game = controller(*engine);
  for (auto _ : state) {
    game.time_left = game.max_time;  // keeps the countdown running: a frame of play, not of a loss
    engine->step(kFrame);
  }
}

void BM_FloorFrame(benchmark::State& state) {
  auto engine = engine_with(kFloorScene);
  for (auto _ : state) engine->step(kFrame);
}

void BM_QuestionSetUp(benchmark::State& state) {
  auto engine = engine_with(scenes::kQuizScene);
  yonetici2& game = controller(*engine);
  const int level = static_cast<int>(state.range(0));
  for (auto _ : state) game.soru_ekle(level);
}
BENCHMARK(BM_QuestionSetUp)->Arg(1)->Arg(3)->Arg(12);

constexpr int kRuns = 5;

// Floor and game in turn, run after run, so that a slow moment of a shared machine falls on a
// pair; named NAME/run:N.
void register_runs() {
  for (int run = 1; run <= kRuns; ++run) {
    const std::string suffix = "/run:" + std::to_string(run);
    for (const auto& [name, function] :
         {std::pair{"BM_FloorSceneLoad", &BM_FloorSceneLoad},
          std::pair{"BM_QuizSceneLoad", &BM_QuizSceneLoad},
          std::pair{"BM_FloorFrame", &BM_FloorFrame}, std::pair{"BM_QuizFrame", &BM_QuizFrame}}) {
      benchmark::RegisterBenchmark((name + suffix).c_str(), function);
    }
  }
}

// Each run's CPU time, by benchmark, for the summary.
std::map<std::string, std::vector<double>> g_times;

class Reporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const auto& run : runs) {
      if (run.run_type == Run::RT_Iteration && run.iterations > 0 && !run.error_occurred) {
        const std::string& name = run.run_name.function_name;
        g_times[name.substr(0, name.find('/'))].push_back(run.GetAdjustedCPUTime());
      }
    }
    ConsoleReporter::ReportRuns(runs);
  }
};

int failures = 0;

// The worst of the runs' ratios (run i of the game against run i of the floor) and their spread.
void judge(const char* what, const std::string& game_name, const std::string& floor_name,
           double goal) {
  const auto& game = g_times[game_name];
  const auto& floor = g_times[floor_name];
  const std::size_t n = std::min(game.size(), floor.size());
  if (n == 0) {
    ++failures;
    std::printf("  %-12s not measured  FAIL\n", what);
    return;
  }
  std::size_t worst = 0;
  double least = 1e18;
  for (std::size_t i = 0; i < n; ++i) {
    least = std::min(least, game[i] / floor[i]);
    if (game[i] / floor[i] > game[worst] / floor[worst]) worst = i;
  }
  const double ratio = game[worst] / floor[worst];
  const bool pass = ratio <= goal;
  if (!pass) ++failures;
  std::printf("  %-12s %9.3f us vs %9.3f us  %.2fx (goal <= %.2fx)  %s  (%zu runs: %.2fx-%.2fx)\n",
              what, game[worst] * 1e-3, floor[worst] * 1e-3, ratio, goal, pass ? "PASS" : "FAIL", n,
              least, ratio);
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  register_runs();
  Reporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  std::printf("\nsummary (worst run judged)\n");
  judge("scene load", "BM_QuizSceneLoad", "BM_FloorSceneLoad", 2.0);
  judge("frame", "BM_QuizFrame", "BM_FloorFrame", 2.0);
  std::printf("%d goal(s) not met\n", failures);
  return 0;
}
