#pragma once
// The rules: what the game must never break, judged after every frame. They find the parts of
// each scene load, compare the state before and after the frame with what the player did, count
// how each game ended, and throw Broken at the first rule broken.

#include <cstddef>
#include <map>
#include <string>

#include "tests/support/test_driver.h"
#include "tools/playbot/parts.h"
#include "tools/playbot/playbot.h"

namespace playbot {

class Rules {
 public:
  // What the run hears of the game the rules follow, in the order it happens.
  struct Listener {
    virtual ~Listener() = default;
    virtual void game_started() = 0;  // a quiz scene loaded, clean
    virtual void
    question_shown() = 0;           // a question is on screen, at its start or after a right one
    virtual void game_ended() = 0;  // counted; the next load is a new game
  };

  Rules(Figures& figures, Listener& listener) : figures_(figures), listener_(listener) {}

  const Quiz& quiz() const { return quiz_; }
  const Win& win() const { return win_; }

  // A new engine: nothing of the last one counts.
  void new_app() {
    show_base_ = 0;
    was_shown_ = false;
    how_to_due_ = true;
  }
  Before snapshot(support::TestDriver& driver) const;
  // The first load of an app, and every load after a frame.
  void after_load(support::TestDriver& driver);
  void after_frame(support::TestDriver& driver, const Before& before, const Moves& moves,
                   bool stepped);
  // The game on screen goes with the app.
  void app_closed(support::TestDriver& driver) { end_game(false, snapshot(driver)); }

 private:
  void left_scene(host::Engine& engine, const Before& before);
  void end_game(bool won, const Before& last);
  void found_quiz(support::TestDriver& driver);
  void found_win(support::TestDriver& driver);
  void check_question(const yonetici2& g);
  Before::Jokers jokers_now(support::TestDriver& driver) const;
  void check_quiz(support::TestDriver& driver, const Before& before, const Moves& moves,
                  bool stepped);
  void check_moves(support::TestDriver& driver, const Before& before, const Moves& moves,
                   bool stepped);
  void verdict(const Before& before, yonetici2& g);

  Figures& figures_;
  Listener& listener_;

  // This app start.
  int show_base_ = 0;  // interstitials shown before this load
  bool was_shown_ = false;
  bool how_to_due_ = true;  // no move yet in this app's first game: it shows how to play
  std::map<std::string, std::size_t> objects_per_scene_;  // what each scene had at its first load

  // This scene load.
  Quiz quiz_;
  Win win_;
  bool in_game_ = false;
  bool lost_by_answer_ = false;
  bool expect_right_ = false;  // the check running judges a right answer
};

}  // namespace playbot
