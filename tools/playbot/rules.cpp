#include "tools/playbot/rules.h"

#include <algorithm>
#include <string_view>

#include "game/facts.h"
#include "game/levels.h"
#include "game/queries.h"
#include "scenes/names.h"

namespace playbot {

namespace {

bool on_ladder(std::int32_t amount) {
  return amount == 0 || std::any_of(levels::kRows.begin(), levels::kRows.end(),
                                    [&](const levels::Row& r) { return r.prize == amount; });
}

// What a player can keep: nothing, or the prize of a safe level.
bool keepable(std::int32_t amount) {
  return amount == 0 || std::any_of(levels::kSafeLevels.begin(), levels::kSafeLevels.end(),
                                    [&](int level) { return levels::row(level).prize == amount; });
}

// The countdown runs in this frame unless the game is over or an answer is locked in.
bool quiz_open(const Before& before) {
  return !before.ended && !before.checking && before.time_left > 0 && levels::in_play(before.hangi);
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

std::size_t count_objects(host::Engine& engine) {
  std::size_t n = 0;
  engine.for_each_object([&](host::Object&) { ++n; });
  return n;
}

std::string last_error(const host::Log& log) {
  for (auto it = log.lines().rbegin(); it != log.lines().rend(); ++it) {
    if (it->level == host::LogLevel::Error) return it->text;
  }
  return "(no longer in the log)";
}

}  // namespace

void broken(std::string what) {
  throw Broken{std::move(what)};
}

bool shown(const host::Ref<host::Object>& o) {
  return o && o->active_in_hierarchy();
}

Before::Jokers Rules::jokers_now(support::TestDriver& driver) const {
  const yonetici2& g = *quiz_.game;
  Before::Jokers j;
  for (std::size_t i = 0; i < 4; ++i) {
    j.usable[i] = quiz_.jokers[i]->interactable;
    j.cleared[i] = g.option_cleared(i);
  }
  j.phone_panel = shown(g.telefon_panel);
  j.audience_panel = shown(g.seyirci_panel);
  j.walk_away_panel = shown(g.cekiliyorum_pnl);
  j.calls_pending = driver.engine().pending_invoke_count();
  j.adverts_shown = driver.ads().calls.show;
  return j;
}

Before Rules::snapshot(support::TestDriver& driver) const {
  host::Engine& engine = driver.engine();
  Before b;
  b.loads = engine.scene_loads();
  if (quiz_.game) {
    b.quiz = true;
    b.checking = quiz_.game->answer_check_running();
    b.phone_pending = engine.pending_invoke_count() > 0;
    b.hangi = quiz_.game->hangi;
    b.time_left = quiz_.game->time_left;
    b.loss_panel = shown(quiz_.game->kayipettin_pnl);
    b.walk_away_panel = shown(quiz_.game->cekiliyorum_pnl);
    b.ended = quiz_.game->ended();
    b.loss_text = quiz_.game->txt_kayip_puan->text();
    b.jokers = jokers_now(driver);
  }
  return b;
}

void Rules::after_frame(support::TestDriver& driver, const Before& before, const Moves& moves,
                        bool stepped) {
  host::Engine& e = driver.engine();
  if (e.log().error_count() != 0) {
    broken("an error was logged: " + last_error(e.log()));
  }
  const float factor = e.clock().time_scale();
  if (factor != 1 && factor != game::kSlowTimeScale) {
    broken("time-scale factor " + std::to_string(factor));
  }

  // Interstitials shown during the frame belong to the load that was current in it.
  const int shows = driver.ads().calls.show - show_base_;
  if (shows > 1) broken(std::to_string(shows) + " interstitials shown in one scene load");
  const bool is_shown = driver.ads().shown_interstitial() != nullptr;
  if (is_shown && !was_shown_) ++figures_.adverts_shown;
  was_shown_ = is_shown;

  const long loads = e.scene_loads();
  if (loads != before.loads) {
    if (loads != before.loads + 1) broken("several scene loads in one frame");
    left_scene(e, before);
    after_load(driver);
  } else if (quiz_.game) {
    check_quiz(driver, before, moves, stepped);
  }
}

void Rules::left_scene(host::Engine& engine, const Before& before) {
  const std::string& path = engine.scene()->path();
  if (!before.quiz) return;  // the win screen is not a game
  how_to_due_ = false;       // a quiz left is a first move too
  if (path == game::kWinScene) {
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
void Rules::end_game(bool won, const Before& last) {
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
  listener_.game_ended();
}

void Rules::after_load(support::TestDriver& driver) {
  host::Engine& e = driver.engine();
  const std::string& path = e.scene()->path();
  show_base_ = driver.ads().calls.show;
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
  if (e.clock().time_scale() != 1 && path == game::kQuizScene) {
    broken("a new game starts at time-scale " + std::to_string(e.clock().time_scale()));
  }

  if (path == game::kQuizScene) {
    found_quiz(driver);
  } else if (path == game::kWinScene) {
    found_win(driver);
  } else {
    broken("an unexpected scene: " + path);
  }
}

void Rules::found_quiz(support::TestDriver& driver) {
  host::Object* manager = driver.find(game::kManagerObject);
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
  host::Object* how_to = driver.find_any(scenes::names::kHowToPlay);
  if (how_to == nullptr) broken("no line of how to play");
  quiz_.how_to = how_to->ref();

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
  listener_.game_started();
  listener_.question_shown();
}

void Rules::found_win(support::TestDriver& driver) {
  host::Object* screen = driver.find("Oyun");
  host::Object* again = driver.find("TekrarOyna");
  host::Object* quit = driver.find("Cikis");
  if (screen == nullptr || again == nullptr || quit == nullptr) broken("win scene incomplete");
  win_.screen = screen->get<second>();
  win_.again = again->get<host::Button>();
  win_.quit = quit->get<host::Button>();
}

// A question on screen: its text, four options, and the correct one on exactly one button.
void Rules::check_question(const yonetici2& g) {
  if (g.soru_txt->text().empty()) broken("no question text");
  for (const auto* label : {&g.sorua_txt, &g.sorub_txt, &g.soruc_txt, &g.sorud_txt}) {
    if ((*label)->text().empty()) broken("an option without text");
  }
  const auto right = std::count_if(quiz_.answers.begin(), quiz_.answers.end(),
                                   [&](const auto& b) { return game::is_right(g, b->object()); });
  if (right != 1) broken("the correct option is on " + std::to_string(right) + " buttons");
  const auto& row = levels::row(g.hangi);
  if (g.max_time != row.countdown) broken("countdown length is not the level's");
  if (g.time_left > g.max_time) broken("more time left than the countdown");
}

void Rules::check_quiz(support::TestDriver& driver, const Before& before, const Moves& moves,
                       bool stepped) {
  host::Engine& e = driver.engine();
  yonetici2& g = *quiz_.game;

  if (g.hangi < 1 || g.hangi > levels::kLast + 1) broken("level out of range");
  if (shown(g.kayipettin_pnl) && shown(g.cekiliyorum_pnl)) broken("two endings at once");
  if (!on_ladder(g.puan)) broken("winnings not on the ladder");
  if (!keepable(g.kayip_puan)) broken("amount kept is not a safe amount");
  // Winnings are what the level just passed pays: nothing paid twice, no level skipped.
  const std::int32_t earned = g.hangi == 1 ? 0 : levels::row(g.hangi - 1).prize;
  if (g.puan != earned) broken("winnings do not match the level");
  if (g.hangi <= levels::kLast &&
      g.txt_puan->text() != game::kWinningsLead + std::to_string(g.puan)) {
    broken("the winnings line does not show the winnings");
  }
  // At most one check at a time, and the mark that blocks taps is never left behind.
  const bool checking = g.answer_check_running();
  if (e.routine_count() > 1) broken("two answer checks at once");
  if (checking != (e.routine_count() == 1)) broken("the check mark disagrees with the routines");

  // An option the 50:50 joker cleared is empty and takes nothing, its key included.
  const std::array<const host::Ref<host::Label>*, 4> labels{&g.sorua_txt, &g.sorub_txt,
                                                            &g.soruc_txt, &g.sorud_txt};
  for (std::size_t i = 0; i < 4; ++i) {
    if (g.option_cleared(i) != (*labels[i])->text().empty()) {
      broken("option " + std::string(1, static_cast<char>('A' + i)) +
             (g.option_cleared(i) ? " is cleared and still shows text" : " shows no text"));
    }
    if (g.option_cleared(i) && quiz_.answers[i]->accepts_taps()) {
      broken("a cleared option still takes taps");
    }
  }

  check_moves(driver, before, moves, stepped);

  // How to play shows in an app's first game until its first move, and never after: the app's
  // store is its memory.
  if (checking || g.ended()) how_to_due_ = false;
  if (shown(quiz_.how_to) != how_to_due_) {
    broken(how_to_due_ ? "a first game does not show how to play"
                       : "how to play shows after the first move");
  }

  if (before.checking && !checking) {
    verdict(before, g);
  } else if (g.hangi != before.hangi) {
    broken("the level changed without a judged answer");
  }

  // A game that ended stays as it ended.
  if (before.ended) {
    if (!g.ended()) broken("an ended game came back to life");
    if (g.time_left != before.time_left) broken("the countdown ran on after the game ended");
    if (g.txt_kayip_puan->text() != before.loss_text) {
      broken("the result was rewritten after the game ended");
    }
    if (shown(g.kayipettin_pnl) != before.loss_panel ||
        shown(g.cekiliyorum_pnl) != before.walk_away_panel) {
      broken("another ending over the one shown");
    }
  }
  if ((shown(g.kayipettin_pnl) || shown(g.cekiliyorum_pnl)) && !g.ended()) {
    broken("a loss or walk-away panel shows and the game goes on");
  }

  // A countdown that ran out is never missed, and ends the game in the frame it ran out in.
  if (stepped && before.time_left <= 0 && g.hangi == before.hangi && !shown(g.kayipettin_pnl)) {
    broken("the time ran out and no loss panel shows");
  }
  if (levels::in_play(g.hangi) && !g.ended() && !checking && g.time_left <= 0) {
    broken("the countdown reached zero and the game goes on");
  }
}

// What the player did this frame, against the moment it was done in: before the end, before
// an answer was locked in, or after.
void Rules::check_moves(support::TestDriver& driver, const Before& before, const Moves& moves,
                        bool stepped) {
  host::Engine& e = driver.engine();
  yonetici2& g = *quiz_.game;
  const bool checking = g.answer_check_running();

  for (const auto& tap : moves.taps) {
    if (tap.cleared && !tap.direct) broken("a cleared option took a tap or its key");
    if (tap.cleared) ++figures_.cleared_taps;
  }

  // The frame that ran the countdown out ends the game, before any move it delivered.
  const bool counting = stepped && quiz_open(before);
  const float counted = before.time_left - e.clock().delta_time();
  if (counting && g.time_left != counted) broken("the countdown did not count the frame once");
  if (counting && counted <= 0) {
    if (!moves.taps.empty()) ++figures_.late_moves;
    const std::string expected =
        game::kTimeOutLead + std::to_string(levels::row(before.hangi).timeout_keep);
    if (!g.ended() || !shown(g.kayipettin_pnl) || g.txt_kayip_puan->text() != expected) {
      broken("the frame that ran the time out did not end the game on the time-out");
    }
    if (checking) broken("an answer was locked in after the time ran out");
  }

  // A check starts only from a tap on an option that still takes taps, in an open game, and
  // judges the first such option tapped in the frame.
  std::size_t locked_at = before.checking ? 0 : moves.taps.size();
  if (!before.checking && checking) {
    if (before.ended) broken("an answer was locked in after the game ended");
    const auto first = std::find_if(moves.taps.begin(), moves.taps.end(), [&](const QueuedTap& t) {
      return t.answer >= 0 && !g.option_cleared(static_cast<std::size_t>(t.answer));
    });
    if (first == moves.taps.end()) broken("an answer check started without an answer tap");
    expect_right_ = first->right;
    locked_at = static_cast<std::size_t>(first - moves.taps.begin());
  }
  if (before.checking && checking) {
    if (g.time_left != before.time_left) broken("the countdown ran while an answer was locked in");
    if (g.ended()) broken("the game ended while an answer was locked in");
  }

  // From the lock-in to its verdict, and after the end, no joker acts: not by a tap, a key, or
  // the phone's delayed call.
  const bool frozen = before.checking || before.ended || (checking && !before.checking);
  if (!frozen) return;
  bool acted_before = false;
  for (std::size_t i = 0; i < moves.taps.size(); ++i) {
    if (moves.taps[i].joker < 0) continue;
    if (i < locked_at && !before.ended) {
      acted_before = true;
    } else if (before.ended) {
      ++figures_.jokers_after_end;
    } else {
      ++figures_.jokers_during_lock;
    }
  }
  if (acted_before) return;
  const Before::Jokers now = jokers_now(driver);
  const Before::Jokers& was = before.jokers;
  const bool same_question = g.hangi == before.hangi;
  if (now.usable != was.usable || (same_question && now.cleared != was.cleared) ||
      (now.phone_panel && !was.phone_panel) || (now.audience_panel && !was.audience_panel) ||
      (now.walk_away_panel && !was.walk_away_panel) || now.calls_pending > was.calls_pending ||
      now.adverts_shown != was.adverts_shown) {
    broken(before.ended ? "a joker acted after the game ended"
                        : "a joker acted while an answer was locked in");
  }
}

// A locked-in answer is judged whatever the clock or the player does meanwhile.
void Rules::verdict(const Before& before, yonetici2& g) {
  if (expect_right_) {
    ++figures_.answers_right;
    if (before.hangi == levels::kLast) broken("the twelfth right answer did not win");
    if (g.hangi != before.hangi + 1) broken("a right answer did not move one level up");
    check_question(g);
    if (g.time_left != g.max_time) broken("the next question's countdown does not start full");
    listener_.question_shown();
  } else {
    ++figures_.answers_wrong;
    lost_by_answer_ = true;
    if (g.hangi != before.hangi) broken("a wrong answer changed the level");
    if (!shown(g.kayipettin_pnl) || shown(g.cekiliyorum_pnl)) {
      broken("a wrong answer did not show the loss panel alone");
    }
    if (g.kayip_puan != levels::wrong_keep(before.hangi)) broken("wrong amount kept on a loss");
    if (g.txt_kayip_puan->text() != game::kWinningsLead + std::to_string(g.kayip_puan)) {
      broken("the loss panel does not show the amount kept");
    }
  }
}

}  // namespace playbot
