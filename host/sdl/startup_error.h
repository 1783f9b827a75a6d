#pragma once
// A reason the front-end cannot start, worded for the player, with the exit code it ends with.

#include <stdexcept>
#include <string>

namespace host::sdl {

class StartupError : public std::runtime_error {
 public:
  explicit StartupError(const std::string& message, int exit_code = 1)
      : std::runtime_error(message), exit_code_(exit_code) {}
  int exit_code() const { return exit_code_; }

 private:
  int exit_code_;
};

// No video device could be opened: the caller may offer another way to play.
class NoDisplay : public StartupError {
 public:
  using StartupError::StartupError;
};

}  // namespace host::sdl
