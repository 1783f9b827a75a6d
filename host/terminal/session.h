#pragma once
// The terminal while the game is on it: curses started in a UTF-8 locale, and everything put
// back as it was when the session ends, by any path out of its scope. Only this file pair and
// keys.cpp know curses.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "host/services/stop_signals.h"
#include "host/terminal/keys.h"
#include "host/terminal/screen.h"

namespace host::terminal {

using host::StopSignals;

class Session {
 public:
  // `locale`: LC_ALL for the session, empty for the environment's; a locale that is not UTF-8
  // falls back to C.UTF-8 for the letters. std::runtime_error when the terminal cannot be used.
  explicit Session(const std::string& locale);
  ~Session();
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  int cols() const;
  int rows() const;
  // The screen, sent as the changes since the last one; one drawn again only inside its
  // limits (Screen::limit_to) is compared with the last only there.
  void show(const Screen& screen);
  void forget_shown();  // the terminal's picture is lost (a resize): the next show sends it all
  // A key, waiting at most `timeout_ms` (below 0: as long as it takes); nothing when none
  // came, the waker was called, or a signal arrived.
  std::optional<KeyPress> next_key(int timeout_ms);
  // Ends the wait in next_key from any thread, now or the next time it waits; the function
  // may outlive the session (it then does nothing that matters).
  std::function<void()> waker() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace host::terminal
