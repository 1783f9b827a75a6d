#pragma once
// What yarisma does with its command line: the game in a window, a picture of it, or a message.
// The scenes come from the caller, so that tests can run the same front-end on their own scene.

#include "app/game.h"
#include "app/options.h"

namespace app {

// The exit code: 0 done, 1 the machine lacks something (display, font, memory, room for the
// picture), 2 a bad command line or question file, 128 + the signal when one stopped the run.
// Every failure prints one line to stderr.
int main(int argc, const char* const* argv, const Game& game);

int run(const Options& options, const Game& game);

}  // namespace app
