#include "tools/playbot/playbot.h"

#include <algorithm>
#include <array>
#include <iomanip>
#include <map>
#include <memory>
#include <ostream>
#include <random>
#include <sstream>
#include <string_view>
#include <utility>
#include <vector>

#include "ads/InterstitialReklam.h"
#include "game/levels.h"
#include "game/second.h"
#include "game/yonetici2.h"
#include "host/hit_test.h"
#include "scenes/scenes.h"
#include "tests/support/test_driver.h"

namespace playbot {

namespace {

constexpr float kFrame = 1.0f / 60;
constexpr float kSlow = 0.01f;
constexpr const char* kWinningsLead = "KAZANDIĞINIZ PARA: ";
// Keys a player may press; each acts as a tap on the centre of the topmost button it names.
constexpr std::array<const char*, 10> kKeys{"Y", "T", "S", "K",      "1",
                                            "2", "3", "4", "Escape", "Return"};
constexpr std::array<double, 10> kKeyWeights{1, 1, 1, 0.1, 1, 1, 1, 1, 1, 1};  // K walks away
constexpr std::array<const char*, 4> kJokerNames{"50:50", "phone", "audience", "walk away"};
// Past this many loads an app is closed at the next ending: the fake network keeps every
// advert it made, and a real player's session is not endless either.
constexpr long kLoadsPerApp = 250;

// A broken rule; caught by the run and turned into a Failure.
struct Broken {
  std::string what;
};

[[noreturn]] void broken(std::string what) {
  throw Broken{std::move(what)};
}

bool on_ladder(std::int32_t amount) {
  return amount == 0 || std::any_of(levels::kRows.begin(), levels::kRows.end(),
                                    [&](const levels::Row& r) { return r.prize == amount; });
}

host::Object* child(host::Object& parent, std::string_view name) {
  for (const auto& c : parent.children()) {
    if (c->name() == name) return c.get();
  }
  return nullptr;
}

host::Ref<host::Button> panel_button(const host::Ref<host::Object>& panel, std::string_view name) {
  host::Object* box = child(*panel, "Kutu");
  host::Object* button = box != nullptr ? child(*box, name) : nullptr;
  if (button == nullptr || !button->get<host::Button>()) {
    broken("panel '" + panel->name() + "' has no button '" + std::string(name) + "'");
  }
  return button->get<host::Button>();
}

bool shown(const host::Ref<host::Object>& o) {
  return o && o->active_in_hierarchy();
}

std::size_t count_objects(host::Engine& engine) {
  std::size_t n = 0;
  engine.for_each_object([&](host::Object&) { ++n; });
  return n;
}

// What one load of the quiz scene is made of, found once per load.
struct Quiz {
  host::Ref<yonetici2> game;
  std::array<host::Ref<host::Button>, 4> answers;  // A to D
  std::array<host::Ref<host::Button>, 4> jokers;   // as kJokerNames
  host::Ref<host::Button> close_phone, close_audience, again_walk_away, again_loss;
};

struct Win {
  host::Ref<second> screen;
  host::Ref<host::Button> again, quit;
};

struct QueuedTap {
  int answer = -1;  // 0..3 for an answer button
  bool right = false;
};

// The state a frame starts from, for the rules that compare before and after.
struct Before {
  long loads = 0;
  bool quiz = false;
  bool checking = false;
  bool phone_pending = false;
  int hangi = 0;
  float time_left = 0;
  bool loss_panel = false;
  bool walk_away_panel = false;
};

class Bot {
 public:
  explicit Bot(const Options& options) : options_(options), rng_(options.seed) {}

  Result run() {
    Result result;
    try {
      open_app();
      while (figures_.games < options_.games) play_step();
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
  // --- randomness -------------------------------------------------------------------------
  bool chance(double p) { return std::uniform_real_distribution<double>(0, 1)(rng_) < p; }
  int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }
  float uniform(float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(rng_); }
  template <std::size_t N>
  int weighted(const std::array<double, N>& weights) {
    return static_cast<int>(std::discrete_distribution<int>(weights.begin(), weights.end())(rng_));
  }

  // Mostly a 60 Hz frame; sometimes none at all, sometimes a stall of up to two seconds.
  float frame_length() {
    const double r = std::uniform_real_distribution<double>(0, 1)(rng_);
    if (r < 0.80) return kFrame;
    if (r < 0.85) return 0;
    if (r < 0.92) return uniform(0, 0.1f);
    return uniform(0, 2);
  }

  // --- the app ----------------------------------------------------------------------------
  host::Engine& engine() { return driver_->engine(); }
  support::FakeAdNetwork& ads() { return driver_->ads(); }

  void open_app() {
    const std::uint64_t game_seed = rng_();
    driver_ = std::make_unique<support::TestDriver>(
        scenes::register_game_scenes, std::string_view{}, [game_seed](host::Engine& e) {
          e.random().seed(game_seed);
          e.locale().set_culture("tr_TR");
        });
    ++figures_.app_starts;
    show_base_ = 0;
    was_shown_ = false;
    failing_ = false;
    trace_line("app start, game seed " + std::to_string(game_seed));
    after_load();
  }

  // `counts`: the game on screen ends with the app (not so when the run is over).
  void close_app(bool counts) {
    if (counts) end_game(false, snapshot());
    reopen_app_ = false;
    figures_.scene_loads += engine().scene_loads();
    driver_.reset();
    // The shared placement must go with the scene that held it.
    if (InterstitialReklam::Instance) broken("InterstitialReklam::Instance outlived its engine");
    trace_line("app closed");
  }

  // --- one step ---------------------------------------------------------------------------
  void play_step() {
    ++step_;
    tracing_ =
        options_.trace != nullptr && options_.trace_from >= 0 && step_ >= options_.trace_from;
    actions_.clear();
    taps_.clear();

    const Before before = snapshot();
    bool paused = false;
    if (ads().shown_interstitial()) {
      // The advert covers the screen: the front-end pauses the game and taps only close it.
      if (chance(0.4)) {
        ads().close_shown();
        ++figures_.adverts_closed;
        actions_ += " close-advert";
      } else {
        paused = true;
      }
    } else if (quiz_.game) {
      quiz_actions(before);
    } else {
      win_actions();
    }

    const float seconds = frame_length();
    figures_.real_seconds += seconds;
    if (tracing_) {
      std::ostringstream line;
      line << "step " << step_ << " game " << figures_.games + 1 << state() << " |" << actions_
           << (paused ? " (paused)" : "") << " | frame " << std::setprecision(4) << seconds;
      *options_.trace << line.str() << '\n';
    }
    if (!paused) driver_->step(seconds);
    ++figures_.steps;
    if (options_.after_frame) options_.after_frame(*driver_, step_);

    after_frame(before, !paused);
  }

  Before snapshot() {
    Before b;
    b.loads = engine().scene_loads();
    if (quiz_.game) {
      b.quiz = true;
      b.checking = quiz_.game->answer_check_running();
      b.phone_pending = engine().pending_invoke_count() > 0;
      b.hangi = quiz_.game->hangi;
      b.time_left = quiz_.game->time_left;
      b.loss_panel = shown(quiz_.game->kayipettin_pnl);
      b.walk_away_panel = shown(quiz_.game->cekiliyorum_pnl);
    }
    return b;
  }

  // --- choices in the quiz scene ----------------------------------------------------------
  void quiz_actions(const Before& before) {
    yonetici2& g = *quiz_.game;
    // Reloads at the moments the game must survive them: mid-check and mid-phone-delay.
    if (before.checking && chance(0.0004)) {
      restart_directly();
      return;
    }
    // Only at full speed: a slowed clock stretches the delay a hundredfold.
    if (before.phone_pending && engine().clock().time_scale() == 1 && chance(0.01)) {
      restart_directly();
      return;
    }
    // Waiting for a verdict, a player mostly watches; one who dawdles has looked away.
    if (!chance(before.checking || dawdling_ ? restless_ * 0.2 : restless_)) return;

    const bool phone_open = shown(g.telefon_panel);
    const bool audience_open = shown(g.seyirci_panel);
    const bool ending = shown(g.kayipettin_pnl) || shown(g.cekiliyorum_pnl);
    const bool any_used = std::any_of(quiz_.jokers.begin(), quiz_.jokers.end(),
                                      [](const auto& j) { return !j->interactable; });
    const int actions = chance(0.9) ? 1 : 2 + pick(2);
    for (int i = 0; i < actions; ++i) {
      const std::array<double, 12> weights{
          dawdling_ ? 0.0 : (before.checking ? 3.0 : 10.0),  // answer
          2.0,                                               // a joker
          phone_open ? 8.0 : 0.0,                            // close the phone panel
          audience_open ? 8.0 : 0.0,                         // close the audience panel
          ending ? 5.0 * eagerness_ : 0.0,                   // play again
          0.01,                                              // restart without a button
          0.5,                                               // a tap anywhere
          0.8,                                               // a key
          1.0,                                               // adverts arrive
          0.1,                                               // adverts start or stop failing
          any_used ? 0.3 : 0.0,                              // a used joker, tapped anyway
          0.003,                                             // the app is closed and reopened
      };
      switch (weighted(weights)) {
        case 0: {
          const bool right = chance(skill_);
          const int index = answer_index(g, right);
          actions_ += right ? " answer-right" : " answer-wrong";
          tap_centre(*quiz_.answers[static_cast<std::size_t>(index)]);
          break;
        }
        case 1: {
          // Walking away ends the game, so it is the rarest choice.
          const int j = weighted(std::array<double, 4>{1, 1, 1, 0.1});
          actions_ += std::string(" joker-") + kJokerNames[static_cast<std::size_t>(j)];
          const long before_taps = figures_.taps;
          tap_centre(*quiz_.jokers[static_cast<std::size_t>(j)]);
          if (figures_.taps != before_taps) ++figures_.jokers;
          break;
        }
        case 2:
          actions_ += " close-phone";
          tap_centre(*quiz_.close_phone);
          break;
        case 3:
          actions_ += " close-audience";
          tap_centre(*quiz_.close_audience);
          break;
        case 4:
          actions_ += " play-again";
          tap_centre(shown(g.kayipettin_pnl) ? *quiz_.again_loss : *quiz_.again_walk_away);
          break;
        case 5:
          restart_directly();
          break;
        case 6:
          tap_anywhere();
          break;
        case 7:
          press_key(kKeys[static_cast<std::size_t>(weighted(kKeyWeights))]);
          break;
        case 8:
          actions_ += " adverts-arrive";
          ads().arrive_all();
          break;
        case 9:
          toggle_failing();
          break;
        case 10: {
          for (const auto& joker : quiz_.jokers) {
            if (joker->interactable) continue;
            actions_ += " used-joker";
            engine().tap(joker);  // past the hit test: the button itself must ignore it
            break;
          }
          break;
        }
        case 11:
          reopen_app_ = true;
          actions_ += " close-app";
          return;
      }
    }
  }

  // The button of the correct option, or a random other one.
  int answer_index(const yonetici2& g, bool right) {
    std::vector<int> matching;
    for (int i = 0; i < 4; ++i) {
      const bool is_right = quiz_.answers[static_cast<std::size_t>(i)]->object().name() == g.cevapp;
      if (is_right == right) matching.push_back(i);
    }
    if (matching.empty())
      broken(right ? "no answer button carries the correct option"
                   : "every answer button carries the correct option");
    return matching[static_cast<std::size_t>(pick(static_cast<int>(matching.size())))];
  }

  void restart_directly() {
    actions_ += " restart-directly";
    if (quiz_.game) {
      quiz_.game->tekrar_oyna();
    } else {
      win_.screen->tekrar_oyna();
    }
  }

  void toggle_failing() {
    failing_ = !failing_;
    ads().set_fail(failing_);
    if (failing_) ++figures_.advert_failures;
    actions_ += failing_ ? " adverts-fail" : " adverts-work";
  }

  // --- choices in the win scene -----------------------------------------------------------
  void win_actions() {
    if (!chance(0.3)) return;
    const std::array<double, 6> weights{6, 1.5, 1, 0.5, 0.5, 0.5};
    switch (weighted(weights)) {
      case 0:
        actions_ += " play-again";
        tap_centre(*win_.again);
        break;
      case 1:
        actions_ += " quit";
        tap_centre(*win_.quit);
        break;
      case 2:
        restart_directly();
        break;
      case 3:
        tap_anywhere();
        break;
      case 4:
        press_key(chance(0.5) ? "Return" : "Escape");
        break;
      case 5:
        actions_ += " adverts-arrive";
        ads().arrive_all();
        break;
    }
  }

  // --- taps as a player makes them --------------------------------------------------------
  void tap_centre(host::Button& target) {
    const host::Rect r = target.object().rect().world_rect();
    tap_at({r.x + r.w / 2, r.y + r.h / 2});
  }

  void tap_anywhere() {
    const host::Vec2 p{uniform(0, host::kCanvasWidth), uniform(0, host::kCanvasHeight)};
    actions_ += " tap(" + std::to_string(static_cast<int>(p.x)) + "," +
                std::to_string(static_cast<int>(p.y)) + ")";
    tap_at(p);
  }

  void tap_at(host::Vec2 p) { queue(host::button_at(engine(), p)); }

  void press_key(const char* key) {
    actions_ += std::string(" key-") + key;
    queue(host::button_for_key(engine(), key));
  }

  void queue(const host::Ref<host::Button>& button) {
    if (!button) {
      ++figures_.blocked_taps;
      actions_ += "->nothing";
      return;
    }
    ++figures_.taps;
    engine().tap(button);
    QueuedTap tap;
    if (quiz_.game) {
      for (std::size_t i = 0; i < quiz_.answers.size(); ++i) {
        if (!button.same_target(quiz_.answers[i])) continue;
        tap.answer = static_cast<int>(i);
        tap.right = quiz_.answers[i]->object().name() == quiz_.game->cevapp;
        if (quiz_.game->answer_check_running()) ++figures_.taps_during_check;
      }
    }
    taps_.push_back(tap);
  }

  // --- after the frame --------------------------------------------------------------------
  void after_frame(const Before& before, bool stepped) {
    host::Engine& e = engine();
    if (e.log().error_count() != 0) {
      broken("an error was logged: " + last_error(e.log()));
    }
    const float factor = e.clock().time_scale();
    if (factor != 1 && factor != kSlow) broken("time-scale factor " + std::to_string(factor));

    // Interstitials shown during the frame belong to the load that was current in it.
    const int shows = ads().calls.show - show_base_;
    if (shows > 1) broken(std::to_string(shows) + " interstitials shown in one scene load");
    const bool is_shown = ads().shown_interstitial() != nullptr;
    if (is_shown && !was_shown_) ++figures_.adverts_shown;
    was_shown_ = is_shown;

    const long loads = e.scene_loads();
    if (loads != before.loads) {
      if (loads != before.loads + 1) broken("several scene loads in one frame");
      left_scene(before);
      after_load();
    } else if (quiz_.game) {
      check_quiz(before, stepped);
    }

    if (e.quit_requested()) {
      ++figures_.quits;
      trace_line("quit");
      reopen();
    } else if (reopen_app_) {
      reopen_app_ = false;
      reopen();
    }
  }

  void reopen() {
    close_app(true);
    if (figures_.games < options_.games) open_app();
  }

  static std::string last_error(const host::Log& log) {
    for (auto it = log.lines().rbegin(); it != log.lines().rend(); ++it) {
      if (it->level == host::LogLevel::Error) return it->text;
    }
    return "(no longer in the log)";
  }

  void left_scene(const Before& before) {
    const std::string& path = engine().scene()->path();
    if (!before.quiz) return;  // the win screen is not a game
    if (path == scenes::kWinScene) {
      // Only the twelfth right answer opens it.
      if (!(before.checking && expect_right_ && before.hangi == levels::kLast)) {
        broken("the win scene opened without twelve right answers");
      }
      ++figures_.answers_right;
      end_game(true, before);
      return;
    }
    if (before.checking) ++figures_.reloads_during_check;
    if (before.phone_pending) ++figures_.reloads_during_phone;
    end_game(false, before);
  }

  // Counts the game that is being left and how it ended, from the screen it was left on.
  void end_game(bool won, const Before& last) {
    if (!in_game_) return;
    in_game_ = false;
    ++figures_.games;
    if (won) {
      ++figures_.wins;
    } else if (last.loss_panel) {
      ++(lost_by_answer_ ? figures_.losses : figures_.time_outs);
    } else if (last.walk_away_panel) {
      ++figures_.walk_aways;
    } else {
      ++figures_.abandoned;
    }
    if (engine().scene_loads() > kLoadsPerApp || chance(0.02)) reopen_app_ = true;
  }

  void after_load() {
    host::Engine& e = engine();
    const std::string& path = e.scene()->path();
    show_base_ = ads().calls.show;
    quiz_ = {};
    win_ = {};

    // Nothing of the old scene may run in the new one, and nothing of it may stay.
    if (e.routine_count() != 0) broken("a routine outlived its scene");
    if (e.pending_invoke_count() != 0) broken("a delayed call outlived its scene");
    const std::size_t objects = count_objects(e);
    auto [first, inserted] = objects_per_scene_.try_emplace(path, objects);
    if (!inserted && first->second != objects) {
      broken("scene '" + path + "' has " + std::to_string(objects) + " objects, " +
             std::to_string(first->second) + " at its first load");
    }
    if (e.clock().time_scale() != 1 && path == scenes::kQuizScene) {
      broken("a new game starts at time-scale " + std::to_string(e.clock().time_scale()));
    }

    if (path == scenes::kQuizScene) {
      found_quiz();
    } else if (path == scenes::kWinScene) {
      found_win();
    } else {
      broken("an unexpected scene: " + path);
    }
  }

  void found_quiz() {
    host::Object* manager = driver_->find("Yonetici");
    if (manager == nullptr || !manager->get<yonetici2>()) broken("no game controller");
    quiz_.game = manager->get<yonetici2>();
    yonetici2& g = *quiz_.game;
    if (g.cevap_buttonlari.size() != 4) broken("not four answer buttons");
    for (std::size_t i = 0; i < 4; ++i) quiz_.answers[i] = g.cevap_buttonlari[i];
    quiz_.jokers = {g.yari_jokr, g.telefon_button, g.seyirci_button, g.cekiliyorum_button};
    quiz_.close_phone = panel_button(g.telefon_panel, "Kapat");
    quiz_.close_audience = panel_button(g.seyirci_panel, "Kapat");
    quiz_.again_walk_away = panel_button(g.cekiliyorum_pnl, "TekrarOyna");
    quiz_.again_loss = panel_button(g.kayipettin_pnl, "TekrarOyna");

    // A new game from any ending: level 1, nothing won, every joker back, no panel open.
    if (g.hangi != 1 || g.puan != 0 || g.kayip_puan != 0) broken("a new game does not start clean");
    for (const auto& joker : quiz_.jokers) {
      if (!joker->interactable) broken("a new game starts with a used joker");
    }
    for (const auto* panel :
         {&g.telefon_panel, &g.seyirci_panel, &g.cekiliyorum_pnl, &g.kayipettin_pnl}) {
      if (shown(*panel)) broken("a new game starts with a panel open");
    }
    check_question(g);

    in_game_ = true;
    lost_by_answer_ = false;
    expect_right_ = false;
    skill_ = std::array<double, 4>{0.7, 0.9, 0.97, 1.0}[static_cast<std::size_t>(pick(4))];
    restless_ = std::array<double, 3>{0.08, 0.25, 0.6}[static_cast<std::size_t>(pick(3))];
    eagerness_ = chance(0.5) ? 1.0 : 0.1;
    new_question();
  }

  void found_win() {
    host::Object* screen = driver_->find("Oyun");
    host::Object* again = driver_->find("TekrarOyna");
    host::Object* quit = driver_->find("Cikis");
    if (screen == nullptr || again == nullptr || quit == nullptr) broken("win scene incomplete");
    win_.screen = screen->get<second>();
    win_.again = again->get<host::Button>();
    win_.quit = quit->get<host::Button>();
  }

  void new_question() {
    dawdling_ = chance(0.06);  // this one will run out of time
    figures_.highest_level = std::max<long>(figures_.highest_level, quiz_.game->hangi);
  }

  // A question on screen: its text, four options, and the correct one on exactly one button.
  void check_question(const yonetici2& g) {
    if (g.soru_txt->text().empty()) broken("no question text");
    for (const auto* label : {&g.sorua_txt, &g.sorub_txt, &g.soruc_txt, &g.sorud_txt}) {
      if ((*label)->text().empty()) broken("an option without text");
    }
    const auto right = std::count_if(quiz_.answers.begin(), quiz_.answers.end(),
                                     [&](const auto& b) { return b->object().name() == g.cevapp; });
    if (right != 1) broken("the correct option is on " + std::to_string(right) + " buttons");
    const auto& row = levels::row(g.hangi);
    if (g.max_time != row.countdown) broken("countdown length is not the level's");
    if (g.time_left > g.max_time) broken("more time left than the countdown");
  }

  void check_quiz(const Before& before, bool stepped) {
    yonetici2& g = *quiz_.game;
    host::Engine& e = engine();

    if (g.hangi < 1 || g.hangi > levels::kLast + 1) broken("level out of range");
    if (!on_ladder(g.puan)) broken("winnings not on the ladder");
    if (g.kayip_puan != 0 && g.kayip_puan != 1000 && g.kayip_puan != 15000) {
      broken("amount kept is not a safe amount");
    }
    // Winnings are what the level just passed pays: nothing paid twice, no level skipped.
    const std::int32_t earned = g.hangi == 1 ? 0 : levels::row(g.hangi - 1).prize;
    if (g.puan != earned) broken("winnings do not match the level");
    if (g.hangi <= levels::kLast && g.txt_puan->text() != kWinningsLead + std::to_string(g.puan)) {
      broken("the winnings line does not show the winnings");
    }
    // At most one check at a time, and the mark that blocks taps is never left behind.
    const bool checking = g.answer_check_running();
    if (e.routine_count() > 1) broken("two answer checks at once");
    if (checking != (e.routine_count() == 1)) broken("the check mark disagrees with the routines");

    if (!before.checking && checking) {
      // A check starts only from a tap, and judges the first answer tapped in the frame.
      const auto first = std::find_if(taps_.begin(), taps_.end(),
                                      [](const QueuedTap& t) { return t.answer >= 0; });
      if (first == taps_.end()) broken("an answer check started without an answer tap");
      expect_right_ = first->right;
    }
    if (before.checking && !checking) {
      verdict(before, g);
    } else if (g.hangi != before.hangi) {
      broken("the level changed without a judged answer");
    }

    // A countdown that ran out is never missed.
    if (stepped && before.time_left <= 0 && g.hangi == before.hangi && !shown(g.kayipettin_pnl)) {
      broken("the time ran out and no loss panel shows");
    }
  }

  void verdict(const Before& before, yonetici2& g) {
    if (expect_right_) {
      ++figures_.answers_right;
      if (before.hangi == levels::kLast) broken("the twelfth right answer did not win");
      if (g.hangi != before.hangi + 1) broken("a right answer did not move one level up");
      check_question(g);
      new_question();
    } else {
      ++figures_.answers_wrong;
      lost_by_answer_ = true;
      if (g.hangi != before.hangi) broken("a wrong answer changed the level");
      if (!shown(g.kayipettin_pnl)) broken("a wrong answer did not show the loss panel");
      if (g.kayip_puan != levels::wrong_keep(before.hangi)) broken("wrong amount kept on a loss");
      if (g.txt_kayip_puan->text() != kWinningsLead + std::to_string(g.kayip_puan)) {
        broken("the loss panel does not show the amount kept");
      }
    }
  }

  // --- trace ------------------------------------------------------------------------------
  std::string state() {
    if (!driver_) return "";
    std::ostringstream s;
    s << std::fixed << std::setprecision(2);
    if (quiz_.game) {
      const yonetici2& g = *quiz_.game;
      s << " [quiz h=" << g.hangi << " puan=" << g.puan << " kayip=" << g.kayip_puan
        << " t=" << g.time_left << " f=" << engine().clock().time_scale();
      if (g.answer_check_running()) s << " checking";
      if (engine().pending_invoke_count() > 0) s << " phone-pending";
      if (shown(g.telefon_panel)) s << " phone-panel";
      if (shown(g.seyirci_panel)) s << " audience-panel";
      if (shown(g.cekiliyorum_pnl)) s << " walk-away-panel";
      if (shown(g.kayipettin_pnl)) s << " loss-panel";
    } else {
      s << " [win";
    }
    if (ads().shown_interstitial()) s << " advert";
    s << "]";
    return s.str();
  }

  void trace_line(const std::string& text) {
    if (tracing_) *options_.trace << "step " << step_ << ": " << text << '\n';
  }

  const Options& options_;
  std::mt19937_64 rng_;
  std::unique_ptr<support::TestDriver> driver_;
  Figures figures_;
  long step_ = 0;
  bool tracing_ = false;

  // This app start.
  int show_base_ = 0;
  bool was_shown_ = false;
  bool failing_ = false;
  bool reopen_app_ = false;
  std::map<std::string, std::size_t> objects_per_scene_;

  // This scene load.
  Quiz quiz_;
  Win win_;
  bool in_game_ = false;
  bool lost_by_answer_ = false;
  bool expect_right_ = false;
  double skill_ = 1, restless_ = 0.25, eagerness_ = 1;
  bool dawdling_ = false;

  // This step.
  std::string actions_;
  std::vector<QueuedTap> taps_;
};

}  // namespace

Result play(const Options& options) {
  return Bot(options).run();
}

std::string describe(const Failure& f) {
  std::ostringstream s;
  s << "playbot: seed " << f.seed << ", game " << f.game << ", step " << f.step << ": " << f.what
    << "\nreplay: playbot --seed " << f.seed << " --games " << f.game << " --from-step "
    << std::max(1L, f.step - 60) << " --verbose";
  return s.str();
}

std::string summary(const Figures& f) {
  std::ostringstream s;
  s << std::fixed << std::setprecision(1);
  s << f.games << " games (" << f.wins << " won, " << f.losses << " lost on an answer, "
    << f.time_outs << " out of time, " << f.walk_aways << " walked away, " << f.abandoned
    << " restarted mid-game); highest level " << f.highest_level << "\n"
    << f.steps << " frames, " << f.real_seconds / 3600 << " h of play, " << f.scene_loads
    << " scene loads, " << f.app_starts << " app starts (" << f.quits << " quits)\n"
    << f.answers_right << " right and " << f.answers_wrong << " wrong answers judged; " << f.taps
    << " taps reached a button, " << f.blocked_taps << " reached nothing, " << f.taps_during_check
    << " during a check; " << f.jokers << " joker taps\n"
    << f.reloads_during_check << " reloads during an answer check, " << f.reloads_during_phone
    << " during the phone delay; " << f.adverts_shown << " interstitials shown, "
    << f.adverts_closed << " closed; adverts set failing " << f.advert_failures << " times\n";
  return s.str();
}

}  // namespace playbot
