#pragma once
// The terminal front-end: plays the engine's scenes in a text terminal (a console, or over SSH)
// with ncursesw. It draws the widget tree generically, so any scene shows; the game's own
// scenes are laid out on the 1280x720 canvas and read well from 80x24 up.
//
// Index
//   Options   what the caller may set for a run
//   run()     the frame loop, until the player or the game quits
//
// Keys: letters, digits, Esc and Enter tap the shown button that lists them in its shortcuts
// ("A", "1", "Escape", "Return"); q or Ctrl-C quit; M switches the kept sound setting, though
// the terminal itself has no sound (its bottom row says so). While an interstitial advert covers
// the screen the game does not step, and any key closes the advert. A terminal below 80x24 shows
// how big it must be, and the game waits until it is.

#include <functional>
#include <string>

#include "host/core/engine.h"
#include "host/services/log.h"

namespace host::terminal {

struct Options {
  long max_frames = 0;  // stops after this many frames; 0: until a quit
  std::string locale;   // LC_ALL for the run ("tr_TR.UTF-8"); empty: from the environment
  // Where the engine's log goes once the terminal is back to normal. While the game is on the
  // screen nothing may write to it, so log lines wait; errors among them are passed on at the
  // end (info lines stay in engine.log().lines()). The engine's sink is this one afterwards.
  // Empty: errors are printed to stderr.
  std::function<void(const LogLine&)> log;
};

// Plays the loaded scene: the caller has registered the scenes, seeded the engine and loaded
// the first scene. ~30 frames a second; each step gets the real frame time, at most 0.1 s.
// Returns 0 when the player or the game quits (or after max_frames), 128 + the signal after
// SIGINT, SIGTERM or SIGHUP, and 1 when the terminal cannot be used or drawing fails; the
// terminal is restored on every one of these paths, and on std::bad_alloc, which passes on.
int run(Engine& engine, const Options& options = {});

}  // namespace host::terminal
