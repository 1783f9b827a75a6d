#pragma once
// The front-ends this build plays in, as the command line reaches them. Each front-end library
// the build has brings its entry (app/<name>_entry.cpp), and the build lists them, the window
// first: the rest of the app asks the table, never the build.

#include <span>
#include <stdexcept>
#include <string>

#include "app/game.h"
#include "app/options.h"

namespace app {

struct FrontEnd {
  const char* name;  // for messages
  bool pictures;     // draws a --screenshot
  bool terminal;     // what --terminal asks for, and where play goes on when no display opens
  // Plays, or draws the picture: the exit code. Throws NoDisplay when it finds no display.
  int (*play)(const Options& options, const Game& game);
};

class NoDisplay : public std::runtime_error {
 public:
  NoDisplay(const std::string& what, int exit_code)
      : std::runtime_error(what), exit_code_(exit_code) {}
  int exit_code() const { return exit_code_; }

 private:
  int exit_code_;
};

std::span<const FrontEnd* const> front_ends();

}  // namespace app
