#include "tools/playbot/playbot.h"

#include <memory>
#include <string>
#include <string_view>

#include "ads/InterstitialReklam.h"
#include "scenes/scenes.h"
#include "tools/playbot/player.h"
#include "tools/playbot/rules.h"
#include "tools/playbot/trace.h"

namespace playbot {

namespace {

// Past this many loads an app is closed at the next ending: the fake network keeps every
// advert it made, and a real player's session is not endless either.
constexpr long kLoadsPerApp = 250;

// The run: app starts and steps, the player's moves, the rules after every frame.
class Run final : private Rules::Listener {
 public:
  explicit Run(const Options& options)
      : options_(options),
        player_(options.seed, figures_),
        rules_(figures_, *this),
        trace_(options) {}

  Result run() {
    Result result;
    try {
      open_app();
      while (figures_.games < options_.games) step();
      if (driver_) close_app(false);
    } catch (const Broken& b) {
      result.failure = Failure{options_.seed, figures_.games + 1, step_, b.what + state()};
    } catch (const std::exception& e) {
      result.failure = Failure{options_.seed, figures_.games + 1, step_,
                               std::string("the bot itself failed: ") + e.what() + state()};
    }
    // Drop the engine while the statics it touched are still alive.
    driver_.reset();
    result.figures = figures_;
    return result;
  }

 private:
  void open_app() {
    const std::uint64_t game_seed = player_.game_seed();
    driver_ = std::make_unique<support::TestDriver>(
        scenes::register_game_scenes, std::string_view{}, [game_seed](host::Engine& e) {
          e.random().seed(game_seed);
          e.locale().set_culture("tr_TR");
        });
    ++figures_.app_starts;
    rules_.new_app();
    player_.new_app();
    trace_.line(step_, "app start, game seed " + std::to_string(game_seed));
    rules_.after_load(*driver_);
  }

  // `counts`: the game on screen ends with the app (not so when the run is over).
  void close_app(bool counts) {
    if (counts) rules_.app_closed(*driver_);
    reopen_app_ = false;
    figures_.scene_loads += driver_->engine().scene_loads();
    driver_.reset();
    // The shared placement must go with the scene that held it.
    if (InterstitialReklam::Instance) broken("InterstitialReklam::Instance outlived its engine");
    trace_.line(step_, "app closed");
  }

  void reopen() {
    // Once the run has its games, the one on screen is not counted, as at the run's end.
    close_app(figures_.games < options_.games);
    if (figures_.games < options_.games) open_app();
  }

  void step() {
    ++step_;
    trace_.start_step(step_);
    Moves moves;
    const Before before = rules_.snapshot(*driver_);
    const bool paused = !player_.move(*driver_, rules_.quiz(), rules_.win(), before, moves);
    if (moves.close_app) reopen_app_ = true;

    const float seconds = player_.frame_length();
    figures_.real_seconds += seconds;
    if (trace_.on()) trace_.step_line(step_, figures_.games + 1, state(), moves, paused, seconds);
    if (!paused) driver_->step(seconds);
    ++figures_.steps;
    if (options_.after_frame) options_.after_frame(*driver_, step_);

    rules_.after_frame(*driver_, before, moves, !paused);
    if (driver_->engine().quit_requested()) {
      ++figures_.quits;
      trace_.line(step_, "quit");
      reopen();
    } else if (reopen_app_) {
      reopen_app_ = false;
      reopen();
    }
  }

  std::string state() { return driver_ ? state_text(*driver_, rules_.quiz()) : ""; }

  // What the rules report.
  void game_started() override { player_.new_game(); }
  void question_shown() override {
    player_.new_question();
    figures_.highest_level = std::max<long>(figures_.highest_level, rules_.quiz().game->hangi);
  }
  void game_ended() override {
    if (driver_->engine().scene_loads() > kLoadsPerApp || player_.closes_app()) reopen_app_ = true;
  }

  const Options& options_;
  Figures figures_;
  Player player_;
  Rules rules_;
  Trace trace_;
  std::unique_ptr<support::TestDriver> driver_;
  long step_ = 0;
  bool reopen_app_ = false;
};

}  // namespace

Result play(const Options& options) {
  return Run(options).run();
}

}  // namespace playbot
