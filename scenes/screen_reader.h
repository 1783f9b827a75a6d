#pragma once
// The game as a screen reader reads it (host::Reading): the quiz board in reading order — the
// question, the options, the jokers, the winnings and level, the countdown, the ladder, the
// sound switch —, the panel that covers it, the win screen; and what a player who cannot see
// hears as it happens: each question with its level and amount, a verdict, the new winnings, a
// safe amount, each panel as it opens, the countdown at 30, 10 and 5 seconds, the win; and, in a
// first game, its line of how to answer, once, after the first question. Every word it reads
// is the scene's own text, apart from the few that say what a number is.

#include <map>
#include <string>

#include "host/core/engine.h"
#include "host/widgets/reading.h"

namespace scenes {

class ScreenReader {
 public:
  host::Reading read(host::Engine& engine);

 private:
  struct Seen {
    std::string scene, question, winnings, verdict, notice, seconds;
    long load = -1;  // which load of a scene: play again loads the same one anew
    int level = 0;
    bool how_to = false;                       // a first game's line of how to answer is shown
    std::string dialog;                        // the panel on top, by id
    std::map<std::string, std::string> lines;  // its lines (or the win screen's) last said
  };
  void read_quiz(host::Engine& engine, host::Reading& out, Seen& now);
  void read_win(host::Engine& engine, host::Reading& out, Seen& now);
  Seen seen_;
};

}  // namespace scenes
