/*
 * Parses the command line, picks a front-end from the table by what it can do, and returns its
 * exit code. The terminal serves as a second choice when the chosen front-end reports NoDisplay.
 * Messages about a failed run go through say, while the text of --help and --version goes to
 * stdout.
 */
#include "app/run.h"

#include <unistd.h>

#include <cstdio>
#include <new>
#include <string>
#include <vector>

#include "app/front_ends.h"
#include "app/setup.h"

namespace app {

namespace {

// An allocation that fails ends the run with its own line, never as a success.
int in_memory(const FrontEnd& front_end, const Options& o, const Game& game) {
  // Only bad_alloc stops here; NoDisplay passes through to run, which may still turn to the
  // terminal.
  try {
    return front_end.play(o, game);
  } catch (const std::bad_alloc&) {
    say(kOutOfMemory);
    return 1;
  }
}

// Table order decides between several that fit; null means this build has none.
const FrontEnd* first(bool (*fits)(const FrontEnd&)) {
  for (const FrontEnd* f : front_ends()) {
    if (fits(*f)) return f;
  }
  return nullptr;
}

const FrontEnd* terminal() {
  return first([](const FrontEnd& f) { return f.terminal; });
}

}  // namespace

int run(const Options& o, const Game& game) {
  switch (o.action) {
    case Options::Action::Help:
      std::fputs(usage().c_str(), stdout);
      return 0;
    case Options::Action::Version:
      std::printf("yarisma %s\n", YARISMA_VERSION);
      return 0;
    case Options::Action::Terminal:
      if (const FrontEnd* t = terminal()) return in_memory(*t, o, game);
      say("this yarisma was built without the terminal front-end; play it in a window");
      return 1;
    case Options::Action::Play:
      break;
  }
  // front() requires a table that is not empty.
  const FrontEnd* chosen = o.screenshot.empty()
                               ? front_ends().front()
                               : first([](const FrontEnd& f) { return f.pictures; });
  if (chosen == nullptr) {
    say("this yarisma was built without the window front-end, which --screenshot needs");
    return 1;
  }
  try {
    return in_memory(*chosen, o, game);
  } catch (const NoDisplay& e) {
    // Over SSH or on a console the game can still be played, in the terminal.
    const FrontEnd* t = terminal();
    // The terminal must differ from the front-end that just failed, and both input and output must
    // be a real terminal; a picture never falls back.
    if (t != nullptr && t != chosen && o.screenshot.empty() && isatty(STDIN_FILENO) &&
        isatty(STDOUT_FILENO)) {
      say("no display could be opened; playing in the terminal instead (yarisma --terminal)");
      return in_memory(*t, o, game);
    }
    say(e.what());
    return e.exit_code();
  }
}

int main(int argc, const char* const* argv, const Game& game) {
  Options options;
  try {
    options = parse_options(std::vector<std::string>(argv + 1, argv + argc));
  } catch (const OptionError& e) {
    say(std::string(e.what()) + "; see yarisma --help");
    return 2;
  }
  return run(options, game);
}

}  // namespace app
