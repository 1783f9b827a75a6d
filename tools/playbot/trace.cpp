/*
 * Turns the state of a run into text: one trace line per step, a one-line failure with its replay
 * command, and the closing totals. The text from state_text goes into step_line, which adds the
 * moves and the frame length. Both Trace writers depend on the flag that start_step sets, so that
 * call comes first in each step.
 */
#include "tools/playbot/trace.h"

#include <algorithm>
#include <iomanip>
#include <ostream>
#include <sstream>

namespace playbot {

// The leading space lets step_line append this straight after the game number. Without a quiz the
// text is " [win", and both branches share the advert mark and closing bracket.
std::string state_text(support::TestDriver& driver, const Quiz& quiz) {
  std::ostringstream s;
  s << std::fixed << std::setprecision(2);
  if (quiz.game) {
    const yonetici2& g = *quiz.game;
    s << " [quiz h=" << g.hangi << " puan=" << g.puan << " kayip=" << g.kayip_puan
      << " t=" << g.time_left << " f=" << driver.engine().clock().time_scale();
    if (g.answer_check_running()) s << " checking";
    if (driver.engine().pending_invoke_count() > 0) s << " phone-pending";
    if (shown(g.telefon_panel)) s << " phone-panel";
    if (shown(g.seyirci_panel)) s << " audience-panel";
    if (shown(g.cekiliyorum_pnl)) s << " walk-away-panel";
    if (shown(g.kayipettin_pnl)) s << " loss-panel";
  } else {
    s << " [win";
  }
  if (driver.ads().shown_interstitial()) s << " advert";
  s << "]";
  return s.str();
}

// Built in a local stream, so the precision set here never sticks to the caller's stream. Without
// std::fixed, 4 means significant digits: 0.0166667 prints as 0.01667.
void Trace::step_line(long step, long game, const std::string& state, const Moves& moves,
                      bool paused, float seconds) {
  if (!on_) return;
  std::ostringstream line;
  line << "step " << step << " game " << game << state << " |" << moves.actions
       << (paused ? " (paused)" : "") << " | frame " << std::setprecision(4) << seconds;
  *options_.trace << line.str() << '\n';
}

// on_ is true only when options_.trace is non-null, so it also guards the dereference.
void Trace::line(long step, const std::string& text) {
  if (on_) *options_.trace << "step " << step << ": " << text << '\n';
}

// The replay traces from 60 steps before the failure, but no earlier than step 1: step 500 gives
// 440, step 30 gives 1.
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
    << f.late_moves << " frames with moves after the time ran out; " << f.cleared_taps
    << " taps on cleared options; " << f.jokers_during_lock << " joker taps while an answer was "
    << "locked in, " << f.jokers_after_end << " after the end\n"
    << f.reloads_during_check << " reloads during an answer check, " << f.reloads_during_phone
    << " during the phone delay; " << f.adverts_shown << " interstitials shown, "
    << f.adverts_closed << " closed; adverts set failing " << f.advert_failures << " times\n";
  return s.str();
}

}  // namespace playbot
