// The quiz under a front-end that sleeps until the engine has a frame due: the same game as
// under one that steps every 1/60 s, and frames only as fast as the picture visibly changes.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/queries.h"
#include "game/yonetici2.h"
#include "host/input/keys.h"
#include "host/input/tap_target.h"
#include "host/widgets/button.h"
#include "scenes/scenes.h"
#include "tests/support/test_driver.h"

namespace {

constexpr float kDisplay = 1.0f / 60;  // no front-end steps faster than the display

std::unique_ptr<support::TestDriver> quiz(std::uint64_t seed) {
  return std::make_unique<support::TestDriver>(scenes::register_game_scenes, std::string_view{},
                                               [seed](host::Engine& e) {
                                                 e.random().seed(seed);
                                                 e.locale().set_culture("tr_TR");
                                               });
}

yonetici2& game_of(support::TestDriver& d) {
  return d.get<yonetici2>("Yonetici");
}

// A front-end's loop, in one of two schedules, driven by the player's moves at real times.
class Player {
 public:
  Player(std::uint64_t seed, bool idle) : d_(quiz(seed)), idle_(idle) {}

  // Plays on until `at` real seconds from the start.
  void until(double at) {
    while (now_ < at - 1e-9) {
      double step = kDisplay;
      if (idle_) step = std::max<double>(kDisplay, d_->engine().next_frame_in());
      step = std::min(step, at - now_);  // input wakes the loop when it arrives
      d_->step(static_cast<float>(step));
      now_ += step;
      ++frames_;
    }
  }

  void key(std::string_view name) {
    if (auto button = host::button_for_key(d_->engine(), name)) d_->engine().tap(button);
  }
  void answer_right() {
    for (const auto& b : game_of(*d_).cevap_buttonlari) {
      if (game::is_right(game_of(*d_), b->object())) d_->engine().tap(b);
    }
  }

  // What the game has come to: the values a player would see and the rules depend on.
  std::string state() {
    auto& g = game_of(*d_);
    std::string s = "level " + std::to_string(g.hangi) + ", winnings " + std::to_string(g.puan) +
                    ", keeps " + std::to_string(g.kayip_puan) + ", question '" +
                    g.soru_txt->text() + "', phone '" + g.telefon_text->text() + "'";
    for (const auto& bar : g.barlar) s += ", bar " + std::to_string(bar->fill());
    s += ", loss " + std::string(g.kayipettin_pnl->active_self() ? "shown" : "hidden");
    s += ", loss text '" + g.txt_kayip_puan->text() + "'";
    return s;
  }
  float time_left() { return game_of(*d_).time_left; }
  long frames() const { return frames_; }

 private:
  std::unique_ptr<support::TestDriver> d_;
  bool idle_;
  double now_ = 0;
  long frames_ = 0;
};

// Right answers, each joker, panels opened and closed, then a countdown left to run out.
std::vector<std::string> play(Player& p) {
  std::vector<std::string> seen;
  double t = 0;
  auto at = [&](double wait, const std::function<void()>& move) {
    t += wait;
    p.until(t);
    move();
    seen.push_back(p.state());
  };
  at(2.0, [&] { p.answer_right(); });
  at(6.5, [&] { p.answer_right(); });
  at(6.5, [&] { p.key("S"); });
  at(3.0, [&] { p.key(host::keys::kEscape); });
  at(1.5, [&] { p.answer_right(); });
  at(6.5, [&] { p.key("T"); });
  at(4.0, [&] { p.key(host::keys::kEscape); });
  at(1.0, [&] { p.key("Y"); });
  at(2.0, [&] { p.answer_right(); });
  at(70, [] {});  // a 45 s countdown runs out
  return seen;
}

TEST(IdleFrames, ASeededGameEndsTheSameWithFixedAndWithIdleAwareSteps) {
  for (std::uint64_t seed : {7u, 1234u}) {
    Player fixed(seed, false), idle(seed, true);
    const auto a = play(fixed);
    const auto b = play(idle);
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t i = 0; i < a.size(); ++i) EXPECT_EQ(a[i], b[i]) << "seed " << seed;
    EXPECT_NE(a.back().find("loss shown"), std::string::npos) << a.back();
    EXPECT_LT(idle.frames() * 3, fixed.frames()) << "the idle loop slept no more than the other";
  }
}

class QuizFrames : public ::testing::Test {
 protected:
  QuizFrames() : d(quiz(7)) { d->step(kDisplay); }
  host::Engine& engine() { return d->engine(); }
  yonetici2& game() { return game_of(*d); }
  // Scaled seconds for the countdown bar to move one device pixel.
  float per_pixel() {
    return game().max_time /
           (game().timer_bar->object().rect().world_rect().w * engine().pixels_per_unit());
  }
  void key(std::string_view name) {
    engine().tap(host::button_for_key(engine(), name));
    d->step(kDisplay);
  }
  std::unique_ptr<support::TestDriver> d;
};

TEST_F(QuizFrames, TheCountdownAsksForFramesAsItsBarMovesByADevicePixel) {
  d->run_for(3.0f);  // past the title's decoration
  for (float density : {1.0f, 2.0f, 3.5f}) {
    engine().set_pixels_per_unit(density);
    d->step(kDisplay);
    EXPECT_GT(engine().next_frame_in(), 0) << density;
    EXPECT_LE(engine().next_frame_in(), per_pixel() * 1.0001f) << density;
    EXPECT_GE(engine().next_frame_in(), per_pixel() * 0.5f) << density;
  }
}

TEST_F(QuizFrames, TheLabelGetsAFrameWhenItsNumberTurns) {
  // Play by the engine's own schedule and watch every number the label shows.
  std::vector<std::string> shown{game().timer_txt->text()};
  engine().set_pixels_per_unit(0.01f);  // a bar too short to move: only the label asks
  while (game().time_left > 0) {
    d->step(std::max(engine().next_frame_in(), kDisplay));
    if (game().timer_txt->text() != shown.back()) shown.push_back(game().timer_txt->text());
    // The label is written before the countdown moves: one frame behind at most.
    if (game().timer_txt->text() != std::to_string(std::lrint(game().time_left))) {
      EXPECT_EQ(engine().next_frame_in(), 0) << "at " << game().time_left;
    }
  }
  // Every second from 15 down to 0, none skipped.
  ASSERT_EQ(shown.size(), 16u);
  for (int i = 0; i < 16; ++i)
    EXPECT_EQ(shown[static_cast<std::size_t>(i)], std::to_string(15 - i));
}

TEST_F(QuizFrames, AnOpenPanelSlowsTheFramesWithTheClock) {
  d->run_for(7.0f);  // the title has stopped pulsing
  const float running = engine().next_frame_in();
  key("S");
  d->step(kDisplay);
  // The slowed countdown under the panel moves a pixel a hundred times less often.
  EXPECT_NEAR(engine().next_frame_in(), running * 100, running * 5);
  EXPECT_GT(engine().next_frame_in(), 0.5f);  // at most two frames a second
}

TEST(IdleFrames, TheLossPanelAsksForNoFrameUntilInput) {
  // A countdown that ran out, and a wrong answer that stopped it with time left.
  const std::function<void(support::TestDriver&)> endings[] = {
      [](support::TestDriver& d) { d.run_for(16.0f); },
      [](support::TestDriver& d) {
        d.run_for(7.0f);  // the title has stopped pulsing
        const yonetici2& g = game_of(d);
        for (const auto& b : g.cevap_buttonlari) {
          if (!game::is_right(g, b->object())) {
            d.engine().tap(b);
            break;
          }
        }
        d.run_for(8.0f);  // the verdict, then the panel
        ASSERT_GT(g.time_left, 0);
      },
  };
  for (const auto& end : endings) {
    auto d = quiz(7);
    d->step(kDisplay);
    auto& engine = d->engine();
    end(*d);
    ASSERT_TRUE(game_of(*d).kayipettin_pnl->active_self());
    EXPECT_EQ(engine.next_frame_in(), host::Engine::kNever);
    engine.picture_drawn();
    d->step(30);  // however long it sleeps, the picture stays as it is
    EXPECT_FALSE(engine.picture_changed());
    EXPECT_EQ(engine.next_frame_in(), host::Engine::kNever);
    engine.tap(host::button_for_key(engine, host::keys::kReturn));  // play again
    d->step(kDisplay);
    EXPECT_TRUE(engine.picture_changed());
  }
}

}  // namespace
