#pragma once
// The real quiz scene in a headless engine, with helpers that play like a player would.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "ads/InterstitialReklam.h"
#include "content/soru.h"
#include "game/queries.h"
#include "game/yonetici2.h"
#include "host/input/tap_target.h"
#include "scenes/scenes.h"
#include "tests/support/test_driver.h"

class QuizTest : public ::testing::Test {
 protected:
  static constexpr float kFrame = 1.0f / 60;

  explicit QuizTest(std::uint64_t seed = 7)
      : driver(scenes::register_game_scenes, {}, [seed](host::Engine& e) {
          e.random().seed(seed);
          e.locale().set_culture("tr_TR");
        }) {}

  host::Engine& engine() { return driver.engine(); }
  yonetici2& game() { return driver.get<yonetici2>("Yonetici"); }
  soru& bank() { return driver.get<soru>("Yonetici"); }
  float factor() { return engine().clock().time_scale(); }

  // The answer button whose name is the correct option, or the first one that is not.
  host::Ref<host::Button> answer_button(bool right) {
    for (const auto& b : game().cevap_buttonlari) {
      if (game::is_right(game(), b->object()) == right) return b;
    }
    return {};
  }

  // Taps an answer and plays until its check has ended (or the scene changed).
  void answer(bool right) {
    const long loads = engine().scene_loads();
    engine().tap(answer_button(right));
    driver.step(kFrame);
    run_until([&] { return engine().routine_count() == 0 || engine().scene_loads() != loads; });
  }

  // Frames of real time until `done`; fails the test after `limit` real seconds.
  void run_until(const std::function<bool()>& done, float limit = 120) {
    for (float t = 0; !done(); t += kFrame) {
      ASSERT_LT(t, limit) << "gave up waiting";
      driver.step(kFrame);
    }
  }

  // Plays right answers until `level` is on screen.
  void reach(int level) {
    while (game().hangi < level) answer(true);
  }

  bool press_key(std::string_view key) {
    auto button = host::button_for_key(engine(), key);
    if (!button) return false;
    engine().tap(button);
    driver.step(kFrame);
    return true;
  }

  bool shown(const host::Ref<host::Object>& panel) { return panel->active_in_hierarchy(); }

  support::TestDriver driver;
};
