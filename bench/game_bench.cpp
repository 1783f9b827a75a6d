// game_bench: what the quiz scene costs in the headless engine.
//   BM_QuizSceneLoad   a load of the quiz scene, the question bank built with it
//   BM_BankFloor       the least a load can cost: the bank's 2,250 texts appended to 72 fresh
//                      lists (and dropped again, as a load drops the last scene's); goal: the
//                      load within twice this
//   BM_QuizFrame       one frame of the quiz scene during play; goal: 2 µs at most
//   BM_QuestionSetUp   yonetici2::soru_ekle for a level, jokers prepared; levels 1 and 2 have
//                      fixed phone messages, later ones upper-case the candidates
// Run: build/default/bench/game_bench

#include <benchmark/benchmark.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "content/question_records.h"
#include "game/facts.h"
#include "game/yonetici2.h"
#include "host/core/engine.h"
#include "scenes/scenes.h"
#include "tests/support/forgetful_ads.h"

namespace {

constexpr float kFrame = 1.0f / 60;

// An engine with the game's scenes and a network that keeps nothing, so repeated loads cost
// the same each time.
std::unique_ptr<host::Engine> game_engine() {
  auto engine = std::make_unique<host::Engine>(std::make_unique<support::ForgetfulAds>());
  scenes::register_game_scenes(engine->scenes());
  engine->random().seed(11);
  engine->locale().set_culture("tr_TR");
  engine->load_scene_now(scenes::kQuizScene);
  return engine;
}

yonetici2& controller(host::Engine& engine) {
  return *engine.find(game::kManagerObject)->get<yonetici2>();
}

void BM_QuizSceneLoad(benchmark::State& state) {
  auto engine = game_engine();
  for (auto _ : state) engine->load_scene_now(scenes::kQuizScene);
}
BENCHMARK(BM_QuizSceneLoad);

void BM_BankFloor(benchmark::State& state) {
  constexpr std::array fields{&QuestionRecord::soru, &QuestionRecord::a, &QuestionRecord::b,
                              &QuestionRecord::c,    &QuestionRecord::d, &QuestionRecord::cevap};
  std::size_t texts = 0;
  for (auto _ : state) {
    std::array<std::vector<std::string>, 72> lists;
    texts = 0;
    for (int level = 1; level <= 12; ++level) {
      const auto records = level_records(level);
      for (std::size_t f = 0; f < fields.size(); ++f) {
        auto& list = lists[static_cast<std::size_t>(level - 1) * fields.size() + f];
        list.reserve(records.size());
        for (const auto& record : records) list.emplace_back(record.*fields[f]);
        texts += list.size();
      }
    }
    benchmark::DoNotOptimize(lists);
  }
  state.counters["texts"] = static_cast<double>(texts);
}
BENCHMARK(BM_BankFloor);

void BM_QuizFrame(benchmark::State& state) {
  auto engine = game_engine();
  yonetici2& game = controller(*engine);
  for (auto _ : state) {
    game.time_left = game.max_time;  // keeps the countdown running: a frame of play, not of a loss
    engine->step(kFrame);
  }
}
BENCHMARK(BM_QuizFrame);

void BM_QuestionSetUp(benchmark::State& state) {
  auto engine = game_engine();
  yonetici2& game = controller(*engine);
  const int level = static_cast<int>(state.range(0));
  for (auto _ : state) game.soru_ekle(level);
}
BENCHMARK(BM_QuestionSetUp)->Arg(1)->Arg(3)->Arg(12);

}  // namespace

BENCHMARK_MAIN();
