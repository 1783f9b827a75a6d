#pragma once
// The play bot: whole games of the real scenes, headless, played by a seeded random player that
// taps like a person (through hit-testing, so a panel blocks what it covers), presses keys,
// uses the jokers in any order, restarts from every ending, lets adverts arrive, fail and close,
// and varies the frame length from 0 to 2 seconds. After every frame it checks what the game
// must never break; the first broken rule ends the run with its seed and step.
//
// Replaying: the run is a function of its seed, so `playbot --seed S --games N --from-step K`
// plays the same steps again and prints the trace from step K on.
//
//   Options    what to play, where to trace
//   Figures    what the run did, for the soak report
//   Failure    the first broken rule: seed, game, step and what
//   play()     the run itself
//
// Inside: player.h chooses the moves, rules.h judges each frame, trace.h writes what happened.

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>

namespace host::headless {
class Driver;
}

namespace playbot {

struct Options {
  std::uint64_t seed = 1;  // the bot's own generator; it also seeds the game's
  long games = 100;        // ends after this many games (a game: one load of the quiz scene)
  long trace_from = -1;    // print each step from this one on (-1: no trace)
  std::ostream* trace = nullptr;
  // Runs after each frame, before the checks: lets a test plant a fault to see it caught.
  std::function<void(host::headless::Driver&, long step)> after_frame;
};

struct Figures {
  long games = 0;
  long steps = 0;           // frames, paused ones (an advert covers the screen) included
  long scene_loads = 0;     // over every app start
  long app_starts = 0;      // a new engine: the first, after a quit, or an app closed and opened
  double real_seconds = 0;  // the frame lengths added up: how long a person would have played
  long taps = 0;            // taps and key presses that reached a button
  long blocked_taps = 0;    // taps that reached nothing (a panel, a used joker, empty canvas)
  long answers_right = 0, answers_wrong = 0;  // checks judged
  long taps_during_check = 0;                 // answer taps while a check ran
  long jokers = 0;                            // joker taps that reached their button
  long wins = 0, losses = 0, time_outs = 0, walk_aways = 0, abandoned = 0;  // how games ended
  long late_moves = 0;            // frames that ran the time out and delivered moves after it
  long cleared_taps = 0;          // taps past the hit test on options the 50:50 joker cleared
  long jokers_during_lock = 0;    // joker taps between an answer's lock-in and its verdict
  long jokers_after_end = 0;      // joker taps after the game ended
  long reloads_during_check = 0;  // the scene reloaded while an answer was being judged
  long reloads_during_phone = 0;  // ... while the phone joker's delayed call was pending
  long quits = 0;                 // quit from the win scene
  long adverts_shown = 0, adverts_closed = 0, advert_failures = 0;
  long highest_level = 0;
  bool operator==(const Figures&) const = default;
};

struct Failure {
  std::uint64_t seed = 0;
  long game = 0;
  long step = 0;
  std::string what;
};

struct Result {
  Figures figures;
  std::optional<Failure> failure;
};

Result play(const Options& options);

// One line for the failure, one with the command that replays it.
std::string describe(const Failure& failure);
// The figures as a few readable lines.
std::string summary(const Figures& figures);

}  // namespace playbot
