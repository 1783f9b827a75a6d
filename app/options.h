#pragma once
// The command line of yarisma, read without SDL so that it can be checked on its own.

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace app {

struct KeyPress {
  std::string key;  // a key name (host/input/keys.h), as scene data lists it: "A", "S", "Escape"
  long frame;       // pressed just before this frame's step, counted from 1
};

struct Options {
  enum class Action { Play, Help, Version, Terminal };
  Action action = Action::Play;
  std::optional<std::uint64_t> seed;
  bool fullscreen = false;
  int width = 1280, height = 720;
  bool size_given = false;    // --size was on the command line
  int dpi = 0;                // 0: the display's density (160 when it cannot tell)
  std::string locale;         // empty: from the environment
  std::string font;           // empty: YARISMA_FONT, then the platform's font
  std::string question_file;  // empty: the game itself
  std::string screenshot;     // empty: play in a window
  long frames = 0;            // 0: until the window closes; a screenshot's default is kShotFrames
  std::vector<KeyPress> presses;
  std::string data_dir;  // records and settings: empty for the platform's place for app data
  bool no_save = false;  // keep nothing between runs
  bool verbose = false;  // info lines on stderr too, not only errors
};

inline constexpr long kShotFrames = 60;

// A mistake on the command line, worded for the player (without the "see --help" part).
class OptionError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

Options parse_options(const std::vector<std::string>& args);  // args without the program name
std::string usage();                                          // the --help text

}  // namespace app
