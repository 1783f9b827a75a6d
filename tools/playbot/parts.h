#pragma once
// What the bot knows of the game's scenes: the parts of one load that it taps and reads, the
// state a frame starts from, and a broken rule. Shared by the player, the rules and the trace.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "game/second.h"
#include "game/yonetici2.h"
#include "host/core/object.h"
#include "host/core/ref.h"
#include "host/widgets/button.h"

namespace playbot {

// A broken rule; caught by the run and turned into a Failure.
struct Broken {
  std::string what;
};
[[noreturn]] void broken(std::string what);

bool shown(const host::Ref<host::Object>& o);

inline constexpr std::array<const char*, 4> kJokerNames{"50:50", "phone", "audience", "walk away"};

// What one load of the quiz scene is made of, found once per load.
struct Quiz {
  host::Ref<yonetici2> game;
  std::array<host::Ref<host::Button>, 4> answers;  // A to D
  std::array<host::Ref<host::Button>, 4> jokers;   // as kJokerNames
  host::Ref<host::Button> close_phone, close_audience, again_walk_away, again_loss;
  host::Ref<host::Object> how_to;  // a first game's line of how to answer
};

struct Win {
  host::Ref<second> screen;
  host::Ref<host::Button> again, quit;
};

// A tap that reached a button this step.
struct QueuedTap {
  int answer = -1;  // 0..3 for an answer button
  int joker = -1;   // as kJokerNames
  bool right = false;
  bool cleared = false;  // an option the 50:50 joker had cleared when it was tapped
  bool direct = false;   // past the hit test: the button itself must ignore what it should
};

// What the player did in one step.
struct Moves {
  std::string actions;          // for the trace
  std::vector<QueuedTap> taps;  // in the order they were queued
  bool close_app = false;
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
  bool ended = false;
  std::string loss_text;
  // What a joker changes, to see that none acts while an answer is locked in or after the end.
  struct Jokers {
    std::array<bool, 4> usable{};   // as kJokerNames
    std::array<bool, 4> cleared{};  // options A to D
    bool phone_panel = false, audience_panel = false, walk_away_panel = false;
    std::size_t calls_pending = 0;  // the phone's delayed call
    int adverts_shown = 0;
  } jokers;
};

}  // namespace playbot
