#pragma once
// The player: a seeded random person who taps through hit-testing (so a panel blocks what it
// covers), presses keys, uses the jokers in any order, lets adverts arrive, fail and close,
// dawdles, and varies the frame length from 0 to 2 seconds. It only chooses moves; the rules
// judge what they did.

#include <array>
#include <cstdint>
#include <random>

#include "tests/support/test_driver.h"
#include "tools/playbot/parts.h"
#include "tools/playbot/playbot.h"

namespace playbot {

class Player {
 public:
  Player(std::uint64_t seed, Figures& figures) : rng_(seed), figures_(figures) {}

  std::uint64_t game_seed() { return rng_(); }  // for the next app's engine
  void new_app() { failing_ = false; }
  void new_game();      // a new personality: skill, restlessness, eagerness to play again
  void new_question();  // whether this one is left to run out of time
  // Whether the player closes the app at the end of a game.
  bool closes_app() { return chance(0.02); }

  // This step's length, after its moves. Mostly a 60 Hz frame; sometimes none at all, sometimes
  // a stall of up to two seconds, more often when a move is made in the countdown's last
  // seconds, where the stall decides whether the move came in time.
  float frame_length();

  // This step's moves on what is on screen. False: an advert covers it and the game is paused.
  bool move(support::TestDriver& driver, const Quiz& quiz, const Win& win, const Before& before,
            Moves& moves);

 private:
  bool chance(double p) { return std::uniform_real_distribution<double>(0, 1)(rng_) < p; }
  int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }
  float uniform(float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(rng_); }
  template <std::size_t N>
  int weighted(const std::array<double, N>& weights) {
    return static_cast<int>(std::discrete_distribution<int>(weights.begin(), weights.end())(rng_));
  }

  void quiz_moves(const Before& before);
  void win_moves();
  int answer_index(const yonetici2& g, bool right);
  void restart_directly();
  void toggle_failing();
  void tap_centre(host::Button& target);
  void tap_anywhere();
  void tap_at(host::Vec2 p);
  void press_key(const char* key);
  void tap_cleared();
  void tap_past_hit_test(const host::Ref<host::Button>& button);
  void queue(const host::Ref<host::Button>& button, bool direct = false);

  std::mt19937_64 rng_;
  Figures& figures_;
  bool failing_ = false;  // adverts fail to load (this app start)

  // This game's person.
  double skill_ = 1, restless_ = 0.25, eagerness_ = 1;
  bool dawdling_ = false;  // this question
  bool hurried_ = false;   // this step: the countdown is in its last seconds

  // This step.
  support::TestDriver* driver_ = nullptr;
  const Quiz* quiz_ = nullptr;
  const Win* win_ = nullptr;
  Moves* moves_ = nullptr;
};

}  // namespace playbot
