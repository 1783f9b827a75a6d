#pragma once
// What the application remembers between runs: the sound switch and the player's results.
// Application data, not game state: no game rule reads it, and a game carries nothing into
// the next. Kept as one small versioned JSON document in the engine's store.

#include <cstdint>
#include <string>

#include "host/services/log.h"
#include "host/services/store.h"

namespace records {

inline constexpr const char* kDocument = "records.json";
inline constexpr int kVersion = 2;  // 2: how_to_play_seen

enum class Ending { None, Loss, WalkAway, Win };

struct Records {
  bool sound = true;
  std::int32_t best = 0;  // the most a game has paid
  std::int64_t played = 0, won = 0;
  Ending last = Ending::None;
  std::int32_t last_amount = 0;
  // A first game shows how to answer until its first move; once that came, never again.
  bool how_to_play_seen = false;

  bool operator==(const Records&) const = default;
};

std::string to_json(const Records& r);
// Throws std::runtime_error, saying what is wrong, for anything but a whole, well-typed
// document of this version or an older one. A version 1 document has no how_to_play_seen: a
// player with a finished game has seen how to play.
Records from_json(const std::string& text);

// The records in the store; defaults on a first run. A damaged document is set aside with one
// log line and the defaults are used: nothing here stops the game.
Records load(host::Store& store, host::Log& log);

// Loads, changes and saves under the store's hold, so that two games on one folder both count.
// The records as changed, kept for this run even when the store could not save them.
template <class Change>
Records update(host::Store& store, host::Log& log, Change&& change) {
  const auto held = store.hold(kDocument);
  Records r = load(store, log);
  change(r);
  store.write(kDocument, to_json(r));
  return r;
}

// A game has ended: counts it and keeps its amount. True when it beats every earlier game.
// A count at its limit stays there.
bool add_result(Records& r, Ending how, std::int32_t amount);

}  // namespace records
