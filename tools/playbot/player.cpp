#include "tools/playbot/player.h"

#include <algorithm>
#include <string>
#include <vector>

#include "game/queries.h"
#include "host/input/keys.h"
#include "host/input/tap_target.h"

namespace playbot {

namespace {

constexpr float kFrame = 1.0f / 60;
// Keys a player may press; each acts as a tap on the centre of the topmost button it names.
constexpr std::array<const char*, 10> kKeys{
    "Y", "T", "S", "K", "1", "2", "3", "4", host::keys::kEscape, host::keys::kReturn};
constexpr std::array<double, 10> kKeyWeights{1, 1, 1, 0.1, 1, 1, 1, 1, 1, 1};  // K walks away

}  // namespace

void Player::new_game() {
  skill_ = std::array<double, 4>{0.7, 0.9, 0.97, 1.0}[static_cast<std::size_t>(pick(4))];
  restless_ = std::array<double, 3>{0.08, 0.25, 0.6}[static_cast<std::size_t>(pick(3))];
  eagerness_ = chance(0.5) ? 1.0 : 0.1;
}

void Player::new_question() {
  dawdling_ = chance(0.06);
}

float Player::frame_length() {
  const double r = std::uniform_real_distribution<double>(0, 1)(rng_);
  // A tap made during a stall arrives after it: near the end, perhaps after the time ran out.
  if (hurried_ && !moves_->taps.empty() && r < 0.5) return uniform(0, 2);
  if (r < 0.80) return kFrame;
  if (r < 0.85) return 0;
  if (r < 0.92) return uniform(0, 0.1f);
  return uniform(0, 2);
}

bool Player::move(support::TestDriver& driver, const Quiz& quiz, const Win& win,
                  const Before& before, Moves& moves) {
  driver_ = &driver;
  quiz_ = &quiz;
  win_ = &win;
  moves_ = &moves;
  hurried_ = false;
  if (driver.ads().shown_interstitial()) {
    // The advert covers the screen: the front-end pauses the game and taps only close it.
    if (!chance(0.4)) return false;
    driver.ads().close_shown();
    ++figures_.adverts_closed;
    moves.actions += " close-advert";
  } else if (quiz.game) {
    quiz_moves(before);
  } else {
    win_moves();
  }
  return true;
}

void Player::quiz_moves(const Before& before) {
  yonetici2& g = *quiz_->game;
  host::Engine& engine = driver_->engine();
  // Reloads at the moments the game must survive them: mid-check and mid-phone-delay.
  if (before.checking && chance(0.0004)) {
    restart_directly();
    return;
  }
  // Only at full speed: a slowed clock stretches the delay a hundredfold.
  if (before.phone_pending && engine.clock().time_scale() == 1 && chance(0.01)) {
    restart_directly();
    return;
  }
  // A last-moment move, in the frame a stall may carry past the end of the countdown.
  hurried_ = !before.checking && !before.ended && before.time_left > 0 && before.time_left < 2 &&
             engine.clock().time_scale() == 1;
  // Waiting for a verdict, a player mostly watches; one who dawdles has looked away.
  const double eager = hurried_ ? std::max(restless_, 0.3) : restless_;
  if (!chance(before.checking || dawdling_ ? eager * 0.2 : eager)) return;

  const bool phone_open = shown(g.telefon_panel);
  const bool audience_open = shown(g.seyirci_panel);
  const bool ending = shown(g.kayipettin_pnl) || shown(g.cekiliyorum_pnl);
  const bool any_used = std::any_of(quiz_->jokers.begin(), quiz_->jokers.end(),
                                    [](const auto& j) { return !j->interactable; });
  bool any_cleared = false;
  for (std::size_t i = 0; i < 4; ++i) any_cleared = any_cleared || g.option_cleared(i);
  // Where the game, not the hit test, must refuse a joker: locked in, or over.
  const bool refusing = before.checking || before.ended;
  const int actions = chance(0.9) ? 1 : 2 + pick(2);
  for (int i = 0; i < actions; ++i) {
    const std::array<double, 13> weights{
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
        any_used || refusing ? 0.3 : 0.0,  // a used joker, or one the game refuses now
        0.003,                             // the app is closed and reopened
        any_cleared ? 1.0 : 0.0,           // a cleared option, tapped anyway
    };
    switch (weighted(weights)) {
      case 0: {
        const bool right = chance(skill_);
        const int index = answer_index(g, right);
        moves_->actions += right ? " answer-right" : " answer-wrong";
        tap_centre(*quiz_->answers[static_cast<std::size_t>(index)]);
        break;
      }
      case 1: {
        // Walking away ends the game, so it is the rarest choice.
        const int j = weighted(std::array<double, 4>{1, 1, 1, 0.1});
        moves_->actions += std::string(" joker-") + kJokerNames[static_cast<std::size_t>(j)];
        const long before_taps = figures_.taps;
        tap_centre(*quiz_->jokers[static_cast<std::size_t>(j)]);
        if (figures_.taps != before_taps) ++figures_.jokers;
        break;
      }
      case 2:
        moves_->actions += " close-phone";
        tap_centre(*quiz_->close_phone);
        break;
      case 3:
        moves_->actions += " close-audience";
        tap_centre(*quiz_->close_audience);
        break;
      case 4:
        moves_->actions += " play-again";
        tap_centre(shown(g.kayipettin_pnl) ? *quiz_->again_loss : *quiz_->again_walk_away);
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
        moves_->actions += " adverts-arrive";
        driver_->ads().arrive_all();
        break;
      case 9:
        toggle_failing();
        break;
      case 10: {
        // Past the hit test: the button, or the game, must ignore it.
        const auto& joker = quiz_->jokers[static_cast<std::size_t>(pick(4))];
        if (joker->interactable && !refusing) break;
        moves_->actions += joker->interactable ? " refused-joker" : " used-joker";
        tap_past_hit_test(joker);
        break;
      }
      case 11:
        moves_->close_app = true;
        moves_->actions += " close-app";
        return;
      case 12:
        tap_cleared();
        break;
    }
  }
}

int Player::answer_index(const yonetici2& g, bool right) {
  std::vector<int> matching;
  for (int i = 0; i < 4; ++i) {
    const bool is_right = game::is_right(g, quiz_->answers[static_cast<std::size_t>(i)]->object());
    if (is_right == right) matching.push_back(i);
  }
  if (matching.empty())
    broken(right ? "no answer button carries the correct option"
                 : "every answer button carries the correct option");
  return matching[static_cast<std::size_t>(pick(static_cast<int>(matching.size())))];
}

void Player::restart_directly() {
  moves_->actions += " restart-directly";
  if (quiz_->game) {
    quiz_->game->tekrar_oyna();
  } else {
    win_->screen->tekrar_oyna();
  }
}

void Player::toggle_failing() {
  failing_ = !failing_;
  driver_->ads().set_fail(failing_);
  if (failing_) ++figures_.advert_failures;
  moves_->actions += failing_ ? " adverts-fail" : " adverts-work";
}

void Player::win_moves() {
  if (!chance(0.3)) return;
  const std::array<double, 6> weights{6, 1.5, 1, 0.5, 0.5, 0.5};
  switch (weighted(weights)) {
    case 0:
      moves_->actions += " play-again";
      tap_centre(*win_->again);
      break;
    case 1:
      moves_->actions += " quit";
      tap_centre(*win_->quit);
      break;
    case 2:
      restart_directly();
      break;
    case 3:
      tap_anywhere();
      break;
    case 4:
      press_key(chance(0.5) ? host::keys::kReturn : host::keys::kEscape);
      break;
    case 5:
      moves_->actions += " adverts-arrive";
      driver_->ads().arrive_all();
      break;
  }
}

void Player::tap_centre(host::Button& target) {
  const host::Rect r = target.object().rect().world_rect();
  tap_at({r.x + r.w / 2, r.y + r.h / 2});
}

void Player::tap_anywhere() {
  const host::Vec2 p{uniform(0, host::kCanvasWidth), uniform(0, host::kCanvasHeight)};
  moves_->actions += " tap(" + std::to_string(static_cast<int>(p.x)) + "," +
                     std::to_string(static_cast<int>(p.y)) + ")";
  tap_at(p);
}

void Player::tap_at(host::Vec2 p) {
  queue(host::button_at(driver_->engine(), p));
}

void Player::press_key(const char* key) {
  moves_->actions += std::string(" key-") + key;
  queue(host::button_for_key(driver_->engine(), key));
}

// By a tap on its box, by its letter or digit, or past the hit test.
void Player::tap_cleared() {
  const yonetici2& g = *quiz_->game;
  std::vector<std::size_t> cleared;
  for (std::size_t i = 0; i < 4; ++i) {
    if (g.option_cleared(i)) cleared.push_back(i);
  }
  if (cleared.empty()) return;
  const std::size_t i = cleared[static_cast<std::size_t>(pick(static_cast<int>(cleared.size())))];
  moves_->actions += std::string(" cleared-") + "ABCD"[i];
  switch (pick(3)) {
    case 0:
      tap_centre(*quiz_->answers[i]);
      break;
    case 1: {
      const std::string key(1, pick(2) == 0 ? "ABCD"[i] : "1234"[i]);
      press_key(key.c_str());
      break;
    }
    default:
      tap_past_hit_test(quiz_->answers[i]);
      break;
  }
}

void Player::tap_past_hit_test(const host::Ref<host::Button>& button) {
  queue(button, true);
}

void Player::queue(const host::Ref<host::Button>& button, bool direct) {
  if (!button) {
    ++figures_.blocked_taps;
    moves_->actions += "->nothing";
    return;
  }
  if (!direct) ++figures_.taps;
  driver_->engine().tap(button);
  QueuedTap tap;
  tap.direct = direct;
  if (quiz_->game) {
    const yonetici2& g = *quiz_->game;
    for (std::size_t i = 0; i < quiz_->answers.size(); ++i) {
      if (!button.same_target(quiz_->answers[i])) continue;
      tap.answer = static_cast<int>(i);
      tap.right = game::is_right(g, quiz_->answers[i]->object());
      tap.cleared = g.option_cleared(i);
      if (g.answer_check_running()) ++figures_.taps_during_check;
    }
    for (std::size_t j = 0; j < quiz_->jokers.size(); ++j) {
      if (button.same_target(quiz_->jokers[j])) tap.joker = static_cast<int>(j);
    }
  }
  moves_->taps.push_back(tap);
}

}  // namespace playbot
